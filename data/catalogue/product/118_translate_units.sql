-- Unit symbols shown beside figures: load and energy units, and the room editor's row units.
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Kcal/h', 'kcal/h', 'ккал/ч', 'kcal/h', 'kcal/h', 'kcal/h', 'kcal/h', 'kcal/h', 'kcal/h', 'kcal/h', 'kcal/h'),
  ('kWh', 'kWh', 'кВт·ч', 'kWh', 'kWh', 'kWh', 'kWh', 'kWh', 'kWh', 'kWh', 'kWh'),
  ('Wh', 'Wh', 'Вт·ч', 'Wh', 'Wh', 'Wh', 'Wh', 'Wh', 'Wh', 'Wh', 'Wh'),
  ('Btu', 'Btu', 'БТЕ', 'Btu', 'Btu', 'Btu', 'Btu', 'Btu', 'Btu', 'Btu', 'Btu'),
  ('Kcal', 'kcal', 'ккал', 'kcal', 'kcal', 'kcal', 'kcal', 'kcal', 'kcal', 'kcal', 'kcal'),
  ('W/(m²·K)', 'W/(m²·K)', 'Вт/(м²·К)', 'W/(m²·K)', 'W/(m²·K)', 'W/(m²·K)', 'W/(m²·K)', 'W/(m²·K)', 'W/(m²·K)', 'W/(m²·K)', 'W/(m²·K)'),
  ('°C', '°C', '°C', '°C', '°C', '°C', '°C', '°C', '°C', '°C', '°C'),
  ('m³/person', 'm³/persona', 'м³/чел.', 'm³/persona', 'm³/Person', 'm³/personne', 'm³/인', 'm³/kişi', 'm³/osobę', 'm³/人', 'm³/pessoa'),
  ('1/h', '1/h', '1/ч', '1/h', '1/h', '1/h', '1/h', '1/sa', '1/h', '1/h', '1/h');
