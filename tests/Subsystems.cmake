# What the tests of every platform share: the support library, and one test program a
# subsystem with the libraries it tests. The including file defines
# thymewise_test(name library...), which makes the program `<name>_test` from the subsystem's
# tests/<name>/*Test.cpp, its folders' too.
set(tests ${PROJECT_SOURCE_DIR}/tests)

# A terminal for tests, keys from a script and every display kept; and the screens' rows
# (the harness's) compared as the tests' assertions.
add_library(test_support STATIC ${tests}/support/ScreenMatch.cpp
  ${tests}/support/ScriptedTerminal.cpp)
target_link_libraries(test_support PUBLIC screen_fixtures console GTest::gtest)

thymewise_test(text text)
thymewise_test(console console console_terminal console_windows_keys console_web_keys)
thymewise_test(kit kit)
# Each finder's own tests, with every finder: a page may name what another is about.
foreach(folder IN LISTS THYMEWISE_FINDER_FOLDERS)
  thymewise_test(${folder} finders)
endforeach()
thymewise_test(flow flow lookup)
thymewise_test(lookup lookup)
