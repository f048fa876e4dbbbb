# Writes OUT, a header defining PERSONNEL_TEMPLATE_KEY: a hash of every file under DIR (the
# database layer: the migrations and the code that opens and prepares a database). The tests'
# template database is named after it, so a change there makes a new template, and suites of
# different sources on one server each use their own.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${DIR}/*")
list(SORT files)
set(listing "")
foreach(f IN LISTS files)
    file(SHA1 "${f}" hash)
    file(RELATIVE_PATH name "${DIR}" "${f}")
    string(APPEND listing "${name} ${hash}\n")
endforeach()
string(SHA1 key "${listing}")
file(WRITE "${OUT}.new" "#define PERSONNEL_TEMPLATE_KEY \"${key}\"\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
