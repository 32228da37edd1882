-- The English texts of the economics window's keys that are not good English; runs right after
-- 199_translate_english.sql, which made the "Key" and "English" columns.
UPDATE "_TRANSLATE" SET "English" = 'Electricity price' WHERE "Key" = 'Electrovalency';
UPDATE "_TRANSLATE" SET "English" = 'Copy on/off hours' WHERE "Key" = 'Copy On/Shut';
UPDATE "_TRANSLATE" SET "English" = 'Paste on/off hours' WHERE "Key" = 'Paste On/Shut';
UPDATE "_TRANSLATE" SET "English" = 'Copy on/off hours to the whole year' WHERE "Key" = 'Copy On/Shut to year';
UPDATE "_TRANSLATE" SET "English" = 'Copy on/off hours to the month' WHERE "Key" = 'Copy On/Shut to month';
UPDATE "_TRANSLATE" SET "English" = 'Copy electricity prices' WHERE "Key" = 'Copy Electrovalency';
UPDATE "_TRANSLATE" SET "English" = 'Paste electricity prices' WHERE "Key" = 'Paste Electrovalency';
UPDATE "_TRANSLATE" SET "English" = 'Copy electricity prices to the whole year' WHERE "Key" = 'Copy electrovalency to year';
UPDATE "_TRANSLATE" SET "English" = 'Copy electricity prices to the month' WHERE "Key" = 'Copy electrovalency to month';
UPDATE "_TRANSLATE" SET "English" = 'Calculating...' WHERE "Key" = 'Calculaing...';
UPDATE "_TRANSLATE" SET "English" = 'Power kWh' WHERE "Key" = 'Power kWH';
UPDATE "_TRANSLATE" SET "English" = 'Electricity charges' WHERE "Key" = 'Electric power changes';
