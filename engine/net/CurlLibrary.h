#pragma once

#include <string>

#include <curl/curl.h>

namespace engine {

// The functions of libcurl the web worker calls, found in the library once it is loaded. The
// library and the dozens it brings (TLS, compression, name lookups) are loaded by the worker's
// thread when the game first uses the web, not when the game starts: a start that never asks
// the web for anything never maps them.
struct CurlLibrary {
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

struct CurlLoad {
    // Nullptr when the library cannot be had, and the error says why.
    const CurlLibrary* library = nullptr;
    std::string error;
};

// The system's libcurl.
inline constexpr char system_curl[] = "libcurl.so.4";

// The library in this file, loaded and initialised the first time it is asked for and kept to
// the end of the process; asked again, the same answer.
CurlLoad load_curl(const std::string& file = system_curl);

}  // namespace engine
