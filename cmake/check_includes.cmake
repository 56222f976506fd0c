# cmake -DSOURCES=list-file -DFOLDER=folder -DALLOW=regex -DWHY=text -DSTAMP=file -P check_includes.cmake
#
# Fails where a file named in SOURCES (one path to a line) includes a header of src/FOLDER/ whose path
# within FOLDER does not match ALLOW, naming the file and the line. Writes STAMP when none does.
file(STRINGS ${SOURCES} sources)

set(faults 0)
foreach(source IN LISTS sources)
    # One list element to a line: the characters that a list would take apart or join cannot be in
    # an include's path, so they go first.
    file(READ ${source} text)
    string(REGEX REPLACE "[][;\\]" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]${FOLDER}/([^\">]*)")
            continue()
        endif()
        set(header ${CMAKE_MATCH_1})
        if(NOT header MATCHES "^(${ALLOW})$")
            message("${source}:${number}: includes ${FOLDER}/${header}, but ${WHY}")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "${faults} includes of src/${FOLDER}/ out of bounds")
endif()
file(TOUCH ${STAMP})
