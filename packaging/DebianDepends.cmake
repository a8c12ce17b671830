# Read by cpack before it builds each package. The Debian package's Depends: the library packages
# of the programs it ships, as packaging/debian-depends derives them from the built programs
# (the installed ones differ only by their stripped debugging sections), and what Qt loads at run
# time.
if(CPACK_GENERATOR STREQUAL "DEB")
    include(${CPACK_SWELL_PROGRAMS_FILE}) # SWELL_PACKAGED_PROGRAMS
    execute_process(
        COMMAND ${CPACK_SWELL_DEBIAN_DEPENDS} ${SWELL_PACKAGED_PROGRAMS}
        OUTPUT_VARIABLE libraries
        ERROR_VARIABLE problem
        RESULT_VARIABLE status
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0 OR libraries STREQUAL "")
        message(FATAL_ERROR "the package's dependencies could not be derived: ${problem}")
    endif()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${libraries}, ${CPACK_SWELL_RUNTIME_DEPENDS}")
endif()
