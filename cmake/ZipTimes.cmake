# Run by CPack between staging the files and zipping them: each staged file takes the time
# SOURCE_DATE_EPOCH gives (the newest changelog entry's, from the Makefile), not the time of
# its build, so that two builds of the same source give the same zip.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
if(staged)
  execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} ${staged}
    COMMAND_ERROR_IS_FATAL ANY)
endif()
