# Programs look for content/ and generated/ in ../share/holeshot, in the build tree as when installed.
set(generated ${PROJECT_BINARY_DIR}/generated)
set(share ${PROJECT_BINARY_DIR}/share/holeshot)
file(MAKE_DIRECTORY ${generated} ${share})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${share}/content SYMBOLIC)
file(CREATE_LINK ${generated} ${share}/generated SYMBOLIC)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content ${generated} DESTINATION share/holeshot)

add_custom_target(holeshot_assets)

# holeshot_forge_job(NAME pattern...)
# Runs `holeshot-forge NAME` whenever a file that matches one of the patterns changes.
function(holeshot_forge_job name)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ARGN})
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/forge_${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND holeshot-forge ${name}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${inputs}
        COMMENT "Forging ${name}")
    add_custom_target(forge_${name} DEPENDS ${stamp})
    add_dependencies(holeshot_assets forge_${name})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/forge_jobs.cmake)
