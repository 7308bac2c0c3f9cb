/*
 * Keeps a bounded record of started sounds and hands the console those it has not read.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>

namespace engine {

void SilentAudio::play(const PlayedSound& sound) {
    played_.push_back(sound);
    if (played_.size() > kept_sounds) played_.pop_front();
    // Dropping the oldest sound may drop an unread one, so the count never exceeds what is kept.
    unread_ = std::min(unread_ + 1, played_.size());
}

std::vector<PlayedSound> SilentAudio::take_unread() {
    std::vector<PlayedSound> unread(played_.end() - static_cast<std::ptrdiff_t>(unread_),
                                    played_.end());
    unread_ = 0;
    return unread;
}

}  // namespace engine
