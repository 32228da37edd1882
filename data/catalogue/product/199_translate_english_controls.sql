-- The English texts of the wiring drawing's keys that are not good English; runs right after
-- 199_translate_english.sql, which made the "Key" and "English" columns.
UPDATE "_TRANSLATE" SET "English" = ': the wiring drawing could not be made.' WHERE "Key" = 'system''s wiring drawing could not be made';
