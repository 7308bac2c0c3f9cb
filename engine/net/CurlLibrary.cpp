/*
 * Loads libcurl at run time and hands out a table of its functions, or an error text. load_curl()
 * keeps one entry per file name under a lock, and on the first request open_curl() opens the file,
 * has find() fill the table and starts the library. Later requests get the stored answer, failures
 * included, with no second attempt.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace engine {

namespace {

template <typename Function>
void find(void* handle, const char* name, Function& function, std::string& missing) {
    // A name that is not found leaves a null pointer and joins a comma-separated list, so one
    // error can report all the absent functions.
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function) missing += std::string(missing.empty() ? "" : ", ") + name;
}

CurlLoad open_curl(const std::string& file, CurlLibrary& library) {
    // Kept open: transfers and their handles live as long as the process.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return {nullptr, "the web library cannot be loaded: " + std::string(dlerror())};
    // Stays local because it is called once, below; decltype takes just the type, so this creates
    // no link-time need for libcurl.
    decltype(&curl_global_init) global_init = nullptr;
    std::string missing;
    find(handle, "curl_global_init", global_init, missing);
    find(handle, "curl_multi_init", library.multi_init, missing);
    find(handle, "curl_multi_cleanup", library.multi_cleanup, missing);
    find(handle, "curl_multi_wakeup", library.multi_wakeup, missing);
    find(handle, "curl_multi_perform", library.multi_perform, missing);
    find(handle, "curl_multi_poll", library.multi_poll, missing);
    find(handle, "curl_multi_add_handle", library.multi_add_handle, missing);
    find(handle, "curl_multi_remove_handle", library.multi_remove_handle, missing);
    find(handle, "curl_multi_info_read", library.multi_info_read, missing);
    find(handle, "curl_easy_init", library.easy_init, missing);
    find(handle, "curl_easy_setopt", library.easy_setopt, missing);
    find(handle, "curl_easy_getinfo", library.easy_getinfo, missing);
    find(handle, "curl_easy_strerror", library.easy_strerror, missing);
    find(handle, "curl_easy_cleanup", library.easy_cleanup, missing);
    find(handle, "curl_slist_append", library.slist_append, missing);
    find(handle, "curl_slist_free_all", library.slist_free_all, missing);
    if (!missing.empty()) return {nullptr, "the web library " + file + " lacks " + missing};
    // Must succeed before the table is handed out, and runs under the lock load_curl() holds.
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        return {nullptr, "the web library " + file + " does not start"};
    }
    return {&library, ""};
}

}  // namespace

CurlLoad load_curl(const std::string& file) {
    static std::mutex mutex;
    static std::map<std::string, std::pair<CurlLibrary, CurlLoad>> loaded;
    std::lock_guard lock(mutex);
    auto found = loaded.find(file);
    if (found == loaded.end()) {
        // The entry is made first so that open_curl() fills the table in its final place: map
        // nodes do not move, so the returned pointer stays valid when other files are added.
        found = loaded.try_emplace(file).first;
        found->second.second = open_curl(file, found->second.first);
    }
    return found->second.second;
}

}  // namespace engine
