-- Texts of the outdoor-unit selection page and the capacity table dialog.
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('GROUP', 'GRUPPO', 'ГРУППА', 'GRUPO', 'GRUPPE', 'GROUPE', '그룹', 'GRUP', 'GRUPA', '组', 'GRUPO'),
  ('Max.quantity of IU connected', 'N. max. di unità interne collegabili', 'Макс. число подключаемых внутренних блоков', 'N.º máx. de unidades interiores conectables', 'Max. Anzahl anschließbarer Innengeräte', 'Nombre max. d''unités intérieures raccordables', '최대 실내기 연결 대수', 'Bağlanabilecek en fazla iç ünite sayısı', 'Maks. liczba podłączanych jednostek wewnętrznych', '最大可连接室内机数量', 'N.º máx. de unidades interiores conectáveis'),
  ('Power', 'Alimentazione', 'Электропитание', 'Alimentación', 'Stromversorgung', 'Alimentation', '전원', 'Güç kaynağı', 'Zasilanie', '电源', 'Alimentação'),
  ('Capacity Table', 'Tabella delle capacità', 'Таблица производительности', 'Tabla de capacidades', 'Leistungstabelle', 'Tableau des puissances', '용량표', 'Kapasite tablosu', 'Tabela wydajności', '容量表', 'Tabela de capacidades');
