# cmake -DSOURCE_DIR=... -DFLOOR=folder -DOTHERS=folder,folder,... -DSTAMP=file -P check_floor.cmake
#
# Fails where a source under src/FLOOR includes anything of the OTHERS folders but their model/,
# naming the file and the line. Writes STAMP when every include is in order.
string(REPLACE "," ";" others "${OTHERS}")
list(JOIN others "|" others)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/${FLOOR}/*.h
     ${SOURCE_DIR}/src/${FLOOR}/*.cpp)
list(SORT sources)

set(faults 0)
foreach(source IN LISTS sources)
    # One list element to a line: the characters that a list would take apart or join cannot be in
    # an include's path, so they go first.
    file(READ ${SOURCE_DIR}/${source} text)
    string(REGEX REPLACE "[][;\\]" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]((${others})/([^\">]*))")
            continue()
        endif()
        set(header ${CMAKE_MATCH_1})
        if(NOT CMAKE_MATCH_3 MATCHES "^model/")
            message("${source}:${number}: includes ${header}, but ${FLOOR}/ may include only the "
                    "model/ of the other game folders")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "src/${FLOOR}/ includes from above the floor of the game: ${faults} found")
endif()
file(TOUCH ${STAMP})
