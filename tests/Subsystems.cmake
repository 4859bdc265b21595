# What the tests of every platform share: the support library, and one test program a
# subsystem with the libraries it tests. The including file defines
# thymewise_test(name library...), which makes the program `<name>_test` from the subsystem's
# tests/<name>/*Test.cpp, its folders' too.
set(tests ${PROJECT_SOURCE_DIR}/tests)

# Each screen as readable rows, and the one comparison of rows; no test framework needed.
add_library(screen_fixtures STATIC ${tests}/support/ScreenRows.cpp)
target_include_directories(screen_fixtures PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(screen_fixtures PUBLIC console)

# A terminal for tests, keys from a script and every display kept; and the screen matchers.
add_library(test_support STATIC ${tests}/support/ScreenMatch.cpp
  ${tests}/support/ScriptedTerminal.cpp)
target_link_libraries(test_support PUBLIC screen_fixtures console GTest::gtest)

thymewise_test(console console console_terminal console_web_keys)
thymewise_test(kit kit)
thymewise_test(ailments ailments herbs)
thymewise_test(herbs herbs)
thymewise_test(flow flow)
thymewise_test(lookup lookup)
