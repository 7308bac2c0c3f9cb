# tamberlo_library(NAME DEPENDS ... [DEFINITIONS ...]) builds every .cpp below the folder NAME
# (except a main/ folder, which holds an executable's entry point) into the static library
# tamberlo_NAME.
function(tamberlo_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;DEFINITIONS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/(app|tools)/main/")
    set(target tamberlo_${name})
    set(deps)
    foreach(dep IN LISTS ARG_DEPENDS)
        if(TARGET tamberlo_${dep})
            list(APPEND deps tamberlo_${dep})
        else()
            list(APPEND deps ${dep})
        endif()
    endforeach()
    # A folder with nothing to compile yet still passes its dependencies on.
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${deps})
        target_compile_definitions(${target} PUBLIC ${ARG_DEFINITIONS})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${deps})
        target_compile_definitions(${target} INTERFACE ${ARG_DEFINITIONS})
    endif()
endfunction()

# tamberlo_tests(FOLDER LIBRARY...) builds the tests below tests/FOLDER into one executable and
# lets CTest list every test case in it. The folder defines register_tested_types(), which the
# shared test main calls before the first test.
function(tamberlo_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    set(target ${folder}_tests)
    add_executable(${target} ${sources} ${PROJECT_SOURCE_DIR}/tests/TestMain.cpp)
    target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()
