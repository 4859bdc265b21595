# The program as a web page: build-web/site/ holds index.html and thymewise.js, the program's
# WebAssembly inside it (site.js puts it there), so that the page opens from disk as well as
# from any web server.
# Served from a web site, the page's manifest, icons and service worker (offline.js) make it
# installable and let it open offline.
# The program waits for keys by giving the page back its thread (asyncify); the console ends
# it by throwing, so every object is built with exceptions.
set(THYMEWISE_SITE ${PROJECT_BINARY_DIR}/site)
set(web_source ${PROJECT_SOURCE_DIR}/console/web)
set(web_page ${web_source}/page.js)

# Asyncify instruments only the functions that may be on the stack while the program waits,
# named here: left to itself it takes every function that may throw or calls through a
# pointer for one (the look-up's, the strings'), which costs a sixth of the WebAssembly
# gzipped. A function that waits for a key must match one of these, or the page breaks
# (and its tests fail); the screens are show*, the pages' finders' wrappers *PageOf.
set(waiting_functions main dynCall_* *run\(\) thymewise::runScreenLoop* *showPlace*
  thymewise::show* *PageOf* thymewise::waitForAnyKey* thymewise::promptFor*
  thymewise::Console::* thymewise::WebTerminal::* thymewise::webPage::*)
list(TRANSFORM waiting_functions PREPEND "'")
list(TRANSFORM waiting_functions APPEND "'")
list(JOIN waiting_functions "," waiting_functions)

# The look-up never waits and catches nothing. Built without exceptions, its calls that might
# throw do not each go out through the page's script and back: 4 KB less gzipped. What could
# still be thrown while it runs (running out of memory) reaches the program's entry as before,
# only the look-up's own objects left undestroyed on the way.
target_compile_options(lookup PRIVATE -fno-exceptions)

set(program_folder ${PROJECT_BINARY_DIR}/web/program)
set_target_properties(thymewise PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${program_folder} SUFFIX .js
  LINK_DEPENDS ${web_page})
target_link_options(thymewise PRIVATE -fexceptions -sASYNCIFY "-sASYNCIFY_ONLY=[${waiting_functions}]"
  -sENVIRONMENT=web -sMALLOC=emmalloc -sFILESYSTEM=0 --pre-js ${web_page})

find_program(THYMEWISE_NODE NAMES node nodejs REQUIRED)
set(site_script ${web_source}/site.js)
add_custom_command(OUTPUT ${THYMEWISE_SITE}/thymewise.js
  COMMAND ${THYMEWISE_NODE} ${site_script} program ${program_folder}/thymewise.js
    ${program_folder}/thymewise.wasm ${THYMEWISE_SITE}/thymewise.js
  DEPENDS ${site_script} thymewise VERBATIM)

# The page says the program's notice (THYMEWISE_NOTICE), the safety line beside it
# (THYMEWISE_SAFETY_LINE) and its version; its section on the remedies is README's.
configure_file(${web_source}/index.html.in ${PROJECT_BINARY_DIR}/web/index.html @ONLY)
add_custom_command(OUTPUT ${THYMEWISE_SITE}/index.html
  COMMAND ${THYMEWISE_NODE} ${site_script} page ${PROJECT_SOURCE_DIR}/README.md
    ${PROJECT_BINARY_DIR}/web/index.html ${THYMEWISE_SITE}/index.html
  DEPENDS ${site_script} ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/web/index.html
  VERBATIM)

# The icon, drawn by a script of ours (the same bytes every build), at the sizes the
# manifest names.
set(icon_sizes 192 512)
set(icons ${THYMEWISE_SITE}/thymewise.svg)
foreach(size IN LISTS icon_sizes)
  list(APPEND icons ${THYMEWISE_SITE}/thymewise-${size}.png)
endforeach()
add_custom_command(OUTPUT ${icons}
  COMMAND ${THYMEWISE_NODE} ${web_source}/icon.js ${THYMEWISE_SITE} ${icon_sizes}
  DEPENDS ${web_source}/icon.js VERBATIM)

# The manifest names no id, so that the app's id is its start, the site's folder: two
# copies in two folders of one host are two apps.
configure_file(${web_source}/thymewise.webmanifest.in ${THYMEWISE_SITE}/thymewise.webmanifest
  @ONLY)

# The worker, last: it keeps the whole site but itself, each file by its SHA-256.
set(site_files index.html thymewise.js thymewise.webmanifest)
foreach(icon IN LISTS icons)
  get_filename_component(name ${icon} NAME)
  list(APPEND site_files ${name})
endforeach()
list(TRANSFORM site_files PREPEND ${THYMEWISE_SITE}/ OUTPUT_VARIABLE site_paths)
add_custom_command(OUTPUT ${THYMEWISE_SITE}/offline.js
  COMMAND ${THYMEWISE_NODE} ${site_script} worker ${web_source}/offline.js.in ${THYMEWISE_SITE}
    ${site_files}
  DEPENDS ${site_script} ${web_source}/offline.js.in ${site_paths} VERBATIM)
add_custom_target(web_site ALL DEPENDS ${THYMEWISE_SITE}/index.html ${THYMEWISE_SITE}/offline.js
  ${icons})
