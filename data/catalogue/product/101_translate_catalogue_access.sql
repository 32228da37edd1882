-- Texts of the catalogue access and the program's message caption.
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Database error', 'Errore del database', 'Ошибка базы данных', 'Error de base de datos', 'Datenbankfehler',
   'Erreur de base de données', '데이터베이스 오류', 'Veritabanı hatası', 'Błąd bazy danych', '数据库错误',
   'Erro de banco de dados'),
  ('Lumra System Selection Software 1.0', 'Lumra Software di selezione dei sistemi 1.0',
   'Lumra Программа подбора систем 1.0', 'Lumra Software de selección de sistemas 1.0',
   'Lumra Systemauswahl-Software 1.0', 'Lumra Logiciel de sélection de systèmes 1.0',
   'Lumra 시스템 선정 소프트웨어 1.0', 'Lumra Sistem Seçim Yazılımı 1.0',
   'Lumra Oprogramowanie do doboru systemów 1.0', 'Lumra 系统选型软件 1.0',
   'Lumra Software de Seleção de Sistemas 1.0');
