-- The interface texts: column 0 is not read, column 1 holds the English key exactly as the
-- program writes it, and each further column is headed by a language name. A later row with
-- the same key replaces an earlier one.
CREATE TABLE "_TRANSLATE" (
  "ID" INTEGER PRIMARY KEY,
  "English" TEXT NOT NULL,
  "Italian" TEXT, "Russian" TEXT, "Spanish" TEXT, "German" TEXT, "French" TEXT,
  "Korean" TEXT, "Turkish" TEXT, "Polish" TEXT, "Chinese" TEXT, "Portuguese" TEXT
);

-- The languages the language dialog offers ("yes" in any case offers one).
CREATE TABLE "_TRANSLATE_LANGUAGE" ("LANGUAGE" TEXT, "ISSELECT" TEXT);
INSERT INTO "_TRANSLATE_LANGUAGE" ("LANGUAGE", "ISSELECT") VALUES
  ('English', 'yes'), ('Italian', 'yes'), ('Russian', 'yes'), ('Spanish', 'yes'),
  ('German', 'yes'), ('French', 'yes'), ('Korean', 'yes'), ('Turkish', 'yes'),
  ('Polish', 'yes'), ('Chinese', 'yes'), ('Portuguese', 'yes');
