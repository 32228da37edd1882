-- The Word and HTML reports' weight column in a project of British units, whose charges are in lb.
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Weight lb', 'Peso lb', 'Масса lb', 'Peso lb', 'Gewicht lb', 'Poids lb', '중량 lb', 'Ağırlık lb', 'Masa lb', '重量 lb', 'Peso lb');
