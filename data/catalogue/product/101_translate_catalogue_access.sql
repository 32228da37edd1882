-- Texts of the catalogue access and the program's title (the version follows it).
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Database error', 'Errore del database', 'Ошибка базы данных', 'Error de base de datos', 'Datenbankfehler',
   'Erreur de base de données', '데이터베이스 오류', 'Veritabanı hatası', 'Błąd bazy danych', '数据库错误',
   'Erro de banco de dados'),
  ('Lumra System Selection Software', 'Lumra Software di selezione dei sistemi',
   'Lumra Программа подбора систем', 'Lumra Software de selección de sistemas',
   'Lumra Systemauswahl-Software', 'Lumra Logiciel de sélection de systèmes',
   'Lumra 시스템 선정 소프트웨어', 'Lumra Sistem Seçim Yazılımı',
   'Lumra Oprogramowanie do doboru systemów', 'Lumra 系统选型软件',
   'Lumra Software de Seleção de Sistemas');
