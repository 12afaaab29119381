# Every folder names its files. A file in the folder that its list leaves out
# stops the configuration, so that no file is built or left out unnoticed.
#
#   vardo_lista_plikow(ZMIENNA folder plik... [PODFOLDERY] [WZORCE wzorzec...])
#
# sets ZMIENNA to the listed files (relative to the folder) with their full
# paths. The files that must be listed are those matching WZORCE (`*.cpp` when
# not given) in the folder itself or, with PODFOLDERY, in the whole tree under
# it.
function(vardo_lista_plikow wynik folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "PODFOLDERY" "" "WZORCE")
  if(NOT arg_WZORCE)
    set(arg_WZORCE *.cpp)
  endif()
  list(TRANSFORM arg_WZORCE PREPEND ${folder}/ OUTPUT_VARIABLE wzorce)
  if(arg_PODFOLDERY)
    file(GLOB_RECURSE znalezione CONFIGURE_DEPENDS ${wzorce})
  else()
    file(GLOB znalezione CONFIGURE_DEPENDS ${wzorce})
  endif()
  list(TRANSFORM arg_UNPARSED_ARGUMENTS PREPEND ${folder}/ OUTPUT_VARIABLE pliki)
  if(pliki)
    list(REMOVE_ITEM znalezione ${pliki})
  endif()
  if(znalezione)
    message(FATAL_ERROR "Files in ${folder} missing from its list in CMakeLists.txt: ${znalezione}")
  endif()
  set(${wynik} ${pliki} PARENT_SCOPE)
endfunction()
