# cmake -DSOURCES=list-file -DSTAMP=file [-DFOLDER=folder -DALLOW=regex -DWHY=text] -P check_includes.cmake
#
# Fails where a file named in SOURCES (one path to a line) includes a path that climbs with "..",
# which reaches past the folders that its layer sees, or, given FOLDER, a header of src/FOLDER/
# whose normalised path within FOLDER does not match ALLOW; names the file and the line. Writes
# STAMP when none does.
file(STRINGS ${SOURCES} sources)
list(REMOVE_ITEM sources "")
set(include_line "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)")

# Sets `fault` to what is wrong with including `path`, or to nothing.
function(check_path path)
    set(fault "" PARENT_SCOPE)
    if(path MATCHES "(^|/)\\.\\.(/|$)")
        set(fault "which climbs with \"..\": an include starts at a layer's root" PARENT_SCOPE)
        return()
    endif()
    cmake_path(NORMAL_PATH path OUTPUT_VARIABLE normal)
    if(FOLDER AND normal MATCHES "^${FOLDER}/(.*)" AND NOT CMAKE_MATCH_1 MATCHES "^(${ALLOW})$")
        set(fault "but ${WHY}" PARENT_SCOPE)
    endif()
endfunction()

set(faults 0)
foreach(source IN LISTS sources)
    # Most files include nothing amiss, so only those that do are read line by line.
    file(STRINGS ${source} includes REGEX ${include_line})
    set(suspect FALSE)
    foreach(line IN LISTS includes)
        string(REGEX MATCH ${include_line} ignored "${line}")
        check_path("${CMAKE_MATCH_1}")
        if(fault)
            set(suspect TRUE)
            break()
        endif()
    endforeach()
    if(NOT suspect)
        continue()
    endif()

    # One list element to a line: the characters that a list would take apart or join cannot be in
    # an include's path, so they go first.
    file(READ ${source} text)
    string(REGEX REPLACE "[][;\\]" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES ${include_line})
            continue()
        endif()
        set(path "${CMAKE_MATCH_1}")
        check_path("${path}")
        if(fault)
            message("${source}:${number}: includes ${path}, ${fault}")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "${faults} includes out of bounds")
endif()
file(TOUCH ${STAMP})
