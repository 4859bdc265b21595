# The Debian package (debian/) carries the changelog and the copyright; they must agree with
# the project: the newest changelog entry is this version, and the copyright holds LICENSE's
# holder and terms word for word, so that each is written once and checked here.

# LICENSE is "MIT License", a blank line, the copyright line, a blank line, then the terms.
set(license ${PROJECT_SOURCE_DIR}/LICENSE)
set(copyright ${PROJECT_SOURCE_DIR}/debian/copyright)
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${license} ${copyright} ${changelog})
file(READ ${license} text)
if(NOT text MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.+[^\n])\n*$")
  message(FATAL_ERROR "${license} does not read \"Copyright (c) ...\" followed by the terms")
endif()
set(holder ${CMAKE_MATCH_1})
# A field's continuation lines start with a space; a blank line among them is " .".
string(REGEX REPLACE "\n\n" "\n.\n" body "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " body "${body}")
file(READ ${copyright} text)
string(FIND "${text}" "\nCopyright: ${holder}\nLicense: Expat\n" stated)
string(FIND "${text}" "\nLicense: Expat\n ${body}\n" terms)
if(stated EQUAL -1 OR terms EQUAL -1)
  message(FATAL_ERROR "debian/copyright does not give LICENSE's holder (${holder}) and terms")
endif()

file(STRINGS ${changelog} newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "debian/changelog begins \"${newest}\": its newest entry is not ${PROJECT_VERSION}")
endif()
