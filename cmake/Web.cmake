# The game for a web browser, built with emscripten from the same sources as the desktop game:
# one page (tamberlo.html), its script and its WebAssembly, and the packed data, art and sounds.
# TAMBERLO_WEB_PREFIX holds the libraries built for WebAssembly (scripts/build-web-libs);
# TAMBERLO_WEB_ASSETS the art/ and sounds/ the desktop build's tools made.
set(TAMBERLO_WEB_PREFIX "" CACHE PATH "The WebAssembly libraries' prefix")
set(TAMBERLO_WEB_ASSETS "" CACHE PATH "The desktop build folder holding art/ and sounds/")
if(NOT IS_DIRECTORY "${TAMBERLO_WEB_PREFIX}/lib" OR NOT IS_DIRECTORY "${TAMBERLO_WEB_ASSETS}/art")
    message(FATAL_ERROR "the browser build needs TAMBERLO_WEB_PREFIX and TAMBERLO_WEB_ASSETS; "
                        "run it with make web")
endif()
set(web_prefix ${TAMBERLO_WEB_PREFIX})

# Everything the game is made of, but the desktop-only seams: the loadable window module and
# libcurl, whose places the browser's own requests and a linked-in window take.
set(game_folders engine kit services language contracts startup audio ui_fx ads mission menus scenes app)
set(game_sources)
foreach(folder IN LISTS game_folders)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND game_sources ${found})
endforeach()
list(FILTER game_sources EXCLUDE REGEX "/app/main/")
list(FILTER game_sources EXCLUDE REGEX "/engine/net/(CurlLibrary|WebWorker)\\.cpp$")
list(FILTER game_sources EXCLUDE REGEX "/app/WindowModule\\.cpp$")

file(RELATIVE_PATH build_tree_data_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${PROJECT_SOURCE_DIR}/data)

# The game's objects, once, for the page and for the page that times its frames.
add_library(tamberlo_web_game OBJECT ${game_sources})
target_include_directories(tamberlo_web_game PUBLIC ${PROJECT_SOURCE_DIR})
# Stand-ins for what this toolchain's C++ library lacks, then the libraries' own headers.
target_include_directories(tamberlo_web_game SYSTEM PUBLIC
    ${PROJECT_SOURCE_DIR}/engine/app/browser/include
    ${web_prefix}/include ${web_prefix}/include/SDL2 ${web_prefix}/include/bullet
    ${web_prefix}/include/fribidi ${web_prefix}/include/stb)
# This clang finds the coroutines through the stand-in <coroutine> and says so on every one.
target_compile_options(tamberlo_web_game PUBLIC -Wno-deprecated-experimental-coroutine)
target_compile_definitions(tamberlo_web_game PUBLIC
    TAMBERLO_VERSION="${PROJECT_VERSION}"
    TAMBERLO_INSTALLED_DATA_DIR="../share/tamberlo"
    TAMBERLO_BUILD_TREE_DATA_DIR="${build_tree_data_dir}")
target_link_libraries(tamberlo_web_game PUBLIC
    ${web_prefix}/lib/libSDL2_ttf.a ${web_prefix}/lib/libfreetype.a
    # By path: emcc turns -lSDL2_mixer into one of its downloading ports.
    ${web_prefix}/lib/libSDL2_mixer.a
    ${web_prefix}/lib/libSDL2.a
    ${web_prefix}/lib/libBulletDynamics.a ${web_prefix}/lib/libBulletCollision.a
    ${web_prefix}/lib/libLinearMath.a
    ${web_prefix}/lib/libsqlite3.a ${web_prefix}/lib/libpugixml.a ${web_prefix}/lib/libfribidi.a)

set(shell ${PROJECT_SOURCE_DIR}/web/shell.html)
set(page_script ${PROJECT_SOURCE_DIR}/web/page.js)
set(fetch_script ${PROJECT_SOURCE_DIR}/engine/net/browser/page_fetch.js)
set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
string(JOIN " " web_link_flags
    -O2 -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXIT_RUNTIME=0
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sMINIFY_HTML=0 -sENVIRONMENT=web
    "-sEXPORTED_RUNTIME_METHODS=['FS','callMain','ccall']"
    "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']"
    --shell-file ${shell} --pre-js ${page_script} --js-library ${fetch_script}
    --preload-file ${PROJECT_SOURCE_DIR}/data@/share/tamberlo
    --preload-file ${TAMBERLO_WEB_ASSETS}/art@/share/tamberlo/art
    --preload-file ${TAMBERLO_WEB_ASSETS}/sounds@/share/tamberlo/sounds
    --preload-file ${font}@${font})

# add_page(TARGET SOURCE...): a page of the game's objects with its own entry point.
function(add_page target)
    add_executable(${target} ${ARGN})
    target_link_libraries(${target} PRIVATE tamberlo_web_game)
    set_target_properties(${target} PROPERTIES SUFFIX ".html" LINK_FLAGS "${web_link_flags}"
                          LINK_DEPENDS "${shell};${page_script};${fetch_script}")
endfunction()

add_page(tamberlo ${PROJECT_SOURCE_DIR}/app/main/browser_main.cpp)

# make web-bench: a page that times mission frames with a crowd of enemies, beside the window's
# benchmark on the desktop (tests/benchmarks/web/page_frames.cpp).
add_page(tamberlo_page_frames ${PROJECT_SOURCE_DIR}/tests/benchmarks/web/page_frames.cpp
         ${PROJECT_SOURCE_DIR}/tests/benchmarks/MissionCrowd.cpp
         ${PROJECT_SOURCE_DIR}/tests/benchmarks/BenchmarkMission.cpp)
set_target_properties(tamberlo_page_frames PROPERTIES EXCLUDE_FROM_ALL ON)
