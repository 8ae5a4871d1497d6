# Compiler settings shared by every target of the project.
function(tovik_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(TOVIK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(TOVIK_SANITIZE)
  # -O1 keeps the stack traces whole and runs the search-heavy tests (solver, verifier) several
  # times faster than unoptimised code would.
  add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TOVIK_FUZZ)
  # Every object of a fuzzer build is instrumented, so coverage reaches into the libraries.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
