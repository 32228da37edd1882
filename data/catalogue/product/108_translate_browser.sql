-- The qualifiers the catalogue browser adds to a column's label from a fourth part of its name
-- ("Capacity+Cooling+kW+Mid").
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('middle fan speed', 'velocità media del ventilatore', 'средняя скорость вентилятора', 'velocidad media del ventilador', 'mittlere Lüfterstufe', 'vitesse moyenne du ventilateur', '중속', 'orta fan hızı', 'średnia prędkość wentylatora', '中速', 'velocidade média do ventilador'),
  ('low fan speed', 'velocità bassa del ventilatore', 'низкая скорость вентилятора', 'velocidad baja del ventilador', 'niedrige Lüfterstufe', 'petite vitesse du ventilateur', '저속', 'düşük fan hızı', 'niska prędkość wentylatora', '低速', 'velocidade baixa do ventilador'),
  ('sensible', 'sensibile', 'явная', 'sensible', 'sensibel', 'sensible', '현열', 'duyulur', 'jawna', '显热', 'sensível');
