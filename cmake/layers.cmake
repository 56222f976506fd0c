# holeshot_layer(NAME FOLDERS folder... [EXCLUDE regex] [USES target...] [QT target...] [HOT])
#
# Makes the library holeshot_NAME from every source under the given folders of src/. A layer can
# include only its own folders and those of the layers it uses: src/ itself is on no include path,
# only a directory of links to those folders is.
#
# QT names the Qt modules that the layer's sources use; their headers do not reach its users.
# HOT marks number-crunching code, which is fully optimised in every preset.
function(holeshot_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "HOT" "EXCLUDE" "FOLDERS;USES;QT")
    set(target holeshot_${name})
    set(include_root ${PROJECT_BINARY_DIR}/layers/${name})

    set(sources)
    set(headers)
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
        list(APPEND headers ${found})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${include_root}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)
    endforeach()
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
        list(FILTER headers EXCLUDE REGEX ${arg_EXCLUDE})
    endif()

    add_library(${target}_objects OBJECT ${sources} ${PROJECT_SOURCE_DIR}/cmake/layer.cpp)
    set_target_properties(${target}_objects PROPERTIES HOLESHOT_FILES "${sources};${headers}")
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_root})
    target_include_directories(${target}_objects PRIVATE ${include_root})
    target_link_libraries(${target}_objects PRIVATE ${arg_USES} ${arg_QT})
    # Components and forge jobs register themselves, so programs take every object of a layer.
    set(is_program $<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>)
    target_sources(${target} INTERFACE $<${is_program}:$<TARGET_OBJECTS:${target}_objects>>)
    target_link_libraries(${target} INTERFACE ${arg_USES})
    foreach(module IN LISTS arg_QT)
        target_link_libraries(${target} INTERFACE $<LINK_ONLY:${module}>)
    endforeach()

    if(arg_HOT)
        target_compile_options(${target}_objects PRIVATE -O2)
    else()
        target_compile_options(${target}_objects PRIVATE ${HOLESHOT_GAME_OPTIMISATION})
    endif()
    if(arg_QT)
        holeshot_use_qt(${target}_objects)
    endif()
    target_precompile_headers(${target}_objects PRIVATE ${HOLESHOT_COMMON_HEADERS})
    set(files ${sources} ${headers})
    holeshot_check_includes(${target}_objects ${name} "${files}")
endfunction()

# holeshot_confine(LAYER FOLDER ALLOW regex WHY text)
#
# Holds the layer to a part of FOLDER, a folder of src/ that it can see: building the layer fails
# where one of its sources includes anything of FOLDER whose normalised path within it does not
# match ALLOW, and names the file, the line and WHY.
function(holeshot_confine layer folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "ALLOW;WHY" "")
    get_target_property(sources holeshot_${layer}_objects HOLESHOT_FILES)
    holeshot_check_includes(holeshot_${layer}_objects ${layer}_${folder} "${sources}"
        -DFOLDER=${folder} -DALLOW=${arg_ALLOW} "-DWHY=${arg_WHY}")
endfunction()

# holeshot_check_includes(TARGET NAME SOURCES [option...])
#
# Building TARGET fails where one of SOURCES climbs out of its layer with ".." in an include, or
# breaks the rule that the options give cmake/check_includes.cmake.
function(holeshot_check_includes target name sources)
    set(script ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
    set(stamp ${PROJECT_BINARY_DIR}/layers/${name}.stamp)
    set(list ${PROJECT_BINARY_DIR}/layers/${name}.sources)
    list(SORT sources)
    string(REPLACE ";" "\n" lines "${sources}")
    file(GENERATE OUTPUT ${list} CONTENT "${lines}\n")
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSOURCES=${list} ${ARGN} -DSTAMP=${stamp} -P ${script}
        DEPENDS ${sources} ${script}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)
    add_custom_target(holeshot_check_${name} DEPENDS ${stamp})
    add_dependencies(${target} holeshot_check_${name})
endfunction()

# Prepares a target for Qt. A source that ends in `#include "NAME.moc"` gets that file generated.
function(holeshot_use_qt target)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
    target_precompile_headers(${target} PRIVATE <QObject> <QVariant> <QUrl> <QTimer> <QPointer>)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

set(HOLESHOT_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <tsl/ordered_map.h>)
