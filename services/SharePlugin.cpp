/*
 * Records share requests in the order they come, whatever installed() says.
 */
#include "services/SharePlugin.h"

namespace services {

void SharePlugin::share(const std::string& headline, const std::string& subject,
                        const std::string& body) {
    requests_.push_back({headline, subject, body});
}

}  // namespace services
