-- The English texts of the piping panels' keys that are not good English; runs right after
-- 199_translate_english.sql, which made the "Key" and "English" columns.
UPDATE "_TRANSLATE" SET "English" = 'The drawing follows the loads and the selection: the model cannot be changed here.' WHERE "Key" = 'Drawing according to Load and Selection,can''t change.';
UPDATE "_TRANSLATE" SET "English" = 'Please select the equipment model.' WHERE "Key" = 'Pls select equipment model';
UPDATE "_TRANSLATE" SET "English" = 'The capacity of the indoor units below the MS box exceeds the box''s maximum capacity.' WHERE "Key" = 'The indoor unit capacitay below the MS exceed the MS maximum capacity range.';
UPDATE "_TRANSLATE" SET "English" = 'The indoor unit''s capacity cannot exceed %1.' WHERE "Key" = 'The indoor unit capacity can''t exceed 7.1kW';
UPDATE "_TRANSLATE" SET "English" = 'The pipe length must lie between 0 and %1.' WHERE "Key" = 'Pipe length between 0-1m';
