-- What follows the first of many files a step could not write, or not make permanent, told once.
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('And %1 more file(s).', 'E altri %1 file.', 'И ещё файлов: %1.', 'Y %1 archivo(s) más.', 'Und %1 weitere Datei(en).', 'Et %1 fichier(s) de plus.', '그 밖에 파일 %1개.', 'Ve %1 dosya daha.', 'I jeszcze plików: %1.', '另有 %1 个文件。', 'E mais %1 arquivo(s).');
