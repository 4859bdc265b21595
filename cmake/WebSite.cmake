# The program as a web page: build-web/site/ holds index.html and thymewise.js, the program's
# WebAssembly inside it, so that the page opens from disk as well as from any web server.
# The program waits for keys by giving the page back its thread (asyncify); the console ends
# it by throwing, so every object is built with exceptions.
set(THYMEWISE_SITE ${PROJECT_BINARY_DIR}/site)
set(web_page ${PROJECT_SOURCE_DIR}/console/web/page.js)

set_target_properties(thymewise PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${THYMEWISE_SITE} SUFFIX .js
  LINK_DEPENDS ${web_page})
target_link_options(thymewise PRIVATE -fexceptions -sASYNCIFY -sSINGLE_FILE -sENVIRONMENT=web
  -sMALLOC=emmalloc -sFILESYSTEM=0 --pre-js ${web_page})

# The page says the program's notice (THYMEWISE_NOTICE), and its version.
configure_file(${PROJECT_SOURCE_DIR}/console/web/index.html.in ${THYMEWISE_SITE}/index.html @ONLY)
