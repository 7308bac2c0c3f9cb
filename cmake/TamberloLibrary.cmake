# tamberlo_library(NAME [FOLDER DIR] [EXCLUDE SUBDIR...] [OBJECTS] DEPENDS ... [DEFINITIONS ...])
# builds every .cpp below the folder NAME (or DIR) into the static library tamberlo_NAME, except a
# main/ folder, which holds an executable's entry point, and the subfolders named after EXCLUDE,
# which are libraries of their own. OBJECTS makes it a library of position-independent objects
# instead, for a loadable module to hold: whoever links it gets the objects and the DEPENDS.
#
# A library sees only its own folder and those of the libraries it depends on: each exports an
# include root of its own in the build folder, holding its folder alone, so that an include
# running up the folder order does not compile. The order is written to layer_order.txt in the
# build folder, for the test that reads every include against it.
function(tamberlo_library name)
    cmake_parse_arguments(ARG "OBJECTS" "FOLDER" "DEPENDS;DEFINITIONS;EXCLUDE" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${name})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/(app|tools)/main/")
    foreach(subfolder IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "/${ARG_FOLDER}/${subfolder}/")
    endforeach()
    set(target tamberlo_${name})
    set(deps)
    set(layers ${name})
    foreach(dep IN LISTS ARG_DEPENDS)
        if(TARGET tamberlo_${dep})
            list(APPEND deps tamberlo_${dep})
            get_property(dep_layers GLOBAL PROPERTY tamberlo_layers_${dep})
            list(APPEND layers ${dep_layers})
        else()
            list(APPEND deps ${dep})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES layers)
    set_property(GLOBAL PROPERTY tamberlo_layers_${name} ${layers})
    list(JOIN layers " " layer_words)
    set_property(GLOBAL APPEND PROPERTY tamberlo_layer_lines "${ARG_FOLDER} ${name}: ${layer_words}")
    set(include_root ${CMAKE_BINARY_DIR}/include_roots/${name})
    tamberlo_expose_folder(${include_root} ${ARG_FOLDER} "${ARG_EXCLUDE}")
    # A folder with nothing to compile yet still passes its dependencies on.
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${include_root})
        target_link_libraries(${target} INTERFACE ${deps})
        target_compile_definitions(${target} INTERFACE ${ARG_DEFINITIONS})
        return()
    endif()
    if(ARG_OBJECTS)
        add_library(${target} OBJECT ${sources})
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    else()
        add_library(${target} STATIC ${sources})
    endif()
    target_include_directories(${target} PUBLIC ${include_root})
    target_link_libraries(${target} PUBLIC ${deps})
    target_compile_definitions(${target} PUBLIC ${ARG_DEFINITIONS})
endfunction()

# Links ROOT/FOLDER to the source folder FOLDER, leaving out the subfolders named in EXCLUDE
# (libraries of their own, with roots of their own): then ROOT/FOLDER is a folder of links to
# everything else in it.
function(tamberlo_expose_folder root folder exclude)
    set(link ${root}/${folder})
    set(source ${PROJECT_SOURCE_DIR}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT exclude)
        file(CREATE_LINK ${source} ${link} SYMBOLIC)
        return()
    endif()
    file(MAKE_DIRECTORY ${link})
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${source}/*)
    foreach(entry IN LISTS entries)
        get_filename_component(entry_name ${entry} NAME)
        if(NOT entry_name IN_LIST exclude)
            file(CREATE_LINK ${entry} ${link}/${entry_name} SYMBOLIC)
        endif()
    endforeach()
endfunction()

# Declares the place in the folder order of a folder built by another build (the browser's
# client, which only the web build compiles): it may include its own folder and DEPENDS'.
function(tamberlo_layer name)
    cmake_parse_arguments(ARG "" "FOLDER" "DEPENDS" ${ARGN})
    set(layers ${name})
    foreach(dep IN LISTS ARG_DEPENDS)
        get_property(dep_layers GLOBAL PROPERTY tamberlo_layers_${dep})
        list(APPEND layers ${dep_layers})
    endforeach()
    list(REMOVE_DUPLICATES layers)
    list(JOIN layers " " layer_words)
    set_property(GLOBAL APPEND PROPERTY tamberlo_layer_lines "${ARG_FOLDER} ${name}: ${layer_words}")
endfunction()

# Writes the folder order as the libraries declared it: a line per library, its folder, its name
# and the libraries whose folders it may include (its own first).
function(tamberlo_write_layer_order file)
    get_property(lines GLOBAL PROPERTY tamberlo_layer_lines)
    list(JOIN lines "\n" text)
    file(WRITE ${file} "${text}\n")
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
