# Installing Thymewise like any Debian terminal program:
#
#   cmake --install build --prefix /usr/local    # bin/thymewise, share/man/man1/thymewise.1.gz,
#                                                # share/bash-completion/completions/thymewise
#
# The Debian package (debian/, built by dpkg-buildpackage) adds the copyright, the changelog
# and lintian's overrides.

include(GNUInstallDirs)
# Directories as Debian wants them, whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian ships manual pages compressed, so the page is gzipped at build time
# (-n leaves out the name and time, so the same page always gives the same bytes).
# Its header shows the project's version, filled in here.
find_program(THYMEWISE_GZIP gzip REQUIRED)
# Builds output, input gzipped, as the target that every build makes.
function(thymewise_gzip target input output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${THYMEWISE_GZIP} -9 -n -c ${input} > ${output}
    DEPENDS ${input}
    COMMENT "Compressing ${input}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()

set(THYMEWISE_MANPAGE ${PROJECT_BINARY_DIR}/thymewise.1)
configure_file(${PROJECT_SOURCE_DIR}/docs/thymewise.1.in ${THYMEWISE_MANPAGE} @ONLY)
set(THYMEWISE_MANPAGE_GZ ${PROJECT_BINARY_DIR}/thymewise.1.gz)
thymewise_gzip(thymewise_manpage ${THYMEWISE_MANPAGE} ${THYMEWISE_MANPAGE_GZ})

install(TARGETS thymewise RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install also drops the compilers' names from the program.
find_program(THYMEWISE_OBJCOPY NAMES ${CMAKE_OBJCOPY} objcopy REQUIRED)
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${THYMEWISE_OBJCOPY} --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/thymewise\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES ${THYMEWISE_MANPAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# bash-completion loads a command's completion by its name from this folder.
install(FILES ${PROJECT_SOURCE_DIR}/completions/thymewise
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
include(${CMAKE_CURRENT_LIST_DIR}/DebianDocs.cmake)
