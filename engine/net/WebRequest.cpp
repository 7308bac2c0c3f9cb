/*
 * Runs a request's reader, if it has one, and turns a std::exception it throws into the reply's
 * error.
 */
#include "engine/net/WebRequest.h"

#include <exception>

namespace engine {

void digest_body(const WebRequest& request, WebOutcome& outcome) {
    if (!request.digest) return;
    try {
        outcome.digest = request.digest(outcome.body);
    } catch (const std::exception& failure) {
        outcome.error = std::string("the reply cannot be read: ") + failure.what();
    }
}

}  // namespace engine
