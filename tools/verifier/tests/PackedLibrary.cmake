# The built-in library packed into a library file and extracted again gives GBK records with
# CA[gb2312]; tovik-problems verify must judge them exactly as it judges the UTF-8 sources.
# Run with -DPACK=... -DPROBLEMS=... -DLIBRARY=<folder holding 习题训练> -DWORK=<scratch folder>
# -DFOLDER=<the folder of 习题训练 to verify>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${PACK}" "${LIBRARY}" -o "${WORK}/library.toq" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "packing failed")
endif()
execute_process(COMMAND "${PACK}" --extract "${WORK}/library.toq" "${WORK}/out" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "extracting failed")
endif()

# One verdict per problem, the file's folder and timings left out.
function(verdicts folder out)
  file(GLOB files "${folder}/*.sgf")
  list(SORT files)
  execute_process(COMMAND "${PROBLEMS}" verify ${files} OUTPUT_VARIABLE text)
  string(REGEX REPLACE "[^\n]*/" "" text "${text}")
  string(REGEX REPLACE "  \\([0-9]+ ms\\)" "" text "${text}")
  string(REGEX REPLACE "[0-9.]+ s\n" "\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

verdicts("${LIBRARY}/习题训练/${FOLDER}" sources)
verdicts("${WORK}/out/习题训练/${FOLDER}" extracted)
file(READ "${WORK}/out/习题训练/${FOLDER}/第1题.sgf" first)
if(NOT first MATCHES "CA\\[gb2312\\]")
  message(FATAL_ERROR "the extracted records are not GBK")
endif()
if(NOT sources STREQUAL extracted)
  message(FATAL_ERROR "the extracted GBK records are judged differently:\n${extracted}\nthe sources:\n${sources}")
endif()
