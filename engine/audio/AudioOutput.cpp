#include "engine/audio/AudioOutput.h"

namespace engine {

std::vector<PlayedSound> SilentAudio::take_unread() {
    std::vector<PlayedSound> unread(played_.begin() + static_cast<std::ptrdiff_t>(unread_from_),
                                    played_.end());
    unread_from_ = played_.size();
    return unread;
}

}  // namespace engine
