# Copies INPUT to OUTPUT readable and writable by its owner only: installation settings that hold
# secrets (the database password).
file(REMOVE ${OUTPUT})
file(COPY_FILE ${INPUT} ${OUTPUT})
file(CHMOD ${OUTPUT} PERMISSIONS OWNER_READ OWNER_WRITE)
