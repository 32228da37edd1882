-- The English captions of the economics calendar's charts; runs after 199_translate_english.sql,
-- which made the "Key" and "English" columns.
UPDATE "_TRANSLATE" SET "English" = 'On/off' WHERE "Key" = 'On/Shut';
UPDATE "_TRANSLATE" SET "English" = 'Price' WHERE "Key" = 'Electric Charge';
