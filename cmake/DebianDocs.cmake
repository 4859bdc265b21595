# What Debian wants in /usr/share/doc/thymewise: the copyright in its machine-readable
# form, made from LICENSE so that the terms are written once, and the changelog, gzipped.

set(THYMEWISE_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME})

# LICENSE is "MIT License", a blank line, the copyright line, a blank line, then the terms.
set(license ${PROJECT_SOURCE_DIR}/LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${license})
file(READ ${license} text)
if(NOT text MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.+[^\n])\n*$")
  message(FATAL_ERROR "${license} does not read \"Copyright (c) ...\" followed by the terms")
endif()
set(THYMEWISE_COPYRIGHT ${CMAKE_MATCH_1})
# A field's continuation lines start with a space; a blank line among them is " .".
string(REGEX REPLACE "\n\n" "\n.\n" body "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " body "${body}")
set(THYMEWISE_LICENSE_BODY " ${body}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/copyright.in ${PROJECT_BINARY_DIR}/copyright @ONLY)

# The changelog's newest entry is the release: it must carry the project's version.
set(changelog ${PROJECT_SOURCE_DIR}/docs/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "docs/changelog begins \"${newest}\": its newest entry is not ${PROJECT_VERSION}")
endif()
set(THYMEWISE_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/changelog.gz)
thymewise_gzip(thymewise_changelog ${changelog} ${THYMEWISE_CHANGELOG_GZ})

install(FILES ${PROJECT_BINARY_DIR}/copyright ${THYMEWISE_CHANGELOG_GZ}
  DESTINATION ${THYMEWISE_DOCDIR})
