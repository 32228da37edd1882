-- Texts of the controller page and the wiring drawing.
-- The English key is the text exactly as the program passes it to the translation.
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('CCM & NetWork', 'CCM e rete', 'Центральное управление и сеть', 'CCM y red', 'Zentralsteuerung und Netzwerk', 'Commande centrale et réseau', '중앙 제어 및 네트워크', 'Merkezi kontrol ve ağ', 'Sterowanie centralne i sieć', '集中控制与网络', 'Controle central e rede');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('BMS System', 'Sistema BMS', 'Система BMS', 'Sistema BMS', 'GLT-System', 'Système GTB', 'BMS 시스템', 'BMS sistemi', 'System BMS', '楼宇管理系统', 'Sistema BMS');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('System Name', 'Nome sistema', 'Имя системы', 'Nombre del sistema', 'Systemname', 'Nom du système', '시스템 이름', 'Sistem adı', 'Nazwa układu', '系统名称', 'Nome do sistema');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('IU No.', 'N. UI', '№ внутр. блока', 'N.º UI', 'IG-Nr.', 'N° UI', '실내기 번호', 'İÜ No.', 'Nr JW', '室内机编号', 'N.º UI');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Controllers', 'Comandi', 'Пульты', 'Controles', 'Regelgeräte', 'Commandes', '컨트롤러', 'Kumandalar', 'Sterowniki', '控制器', 'Controles');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Controller Model', 'Modello comando', 'Модель пульта', 'Modelo de control', 'Regelgerätemodell', 'Modèle de commande', '컨트롤러 모델', 'Kumanda modeli', 'Model sterownika', '控制器型号', 'Modelo do controle');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Controller Name', 'Nome comando', 'Название пульта', 'Nombre del control', 'Regelgerätename', 'Nom de la commande', '컨트롤러 이름', 'Kumanda adı', 'Nazwa sterownika', '控制器名称', 'Nome do controle');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Num', 'Q.tà', 'Кол.', 'Cant.', 'Anz.', 'Qté', '수량', 'Adet', 'Ilość', '数量', 'Qtd.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Print', 'Stampa', 'Печать', 'Imprimir', 'Drucken', 'Imprimer', '인쇄', 'Yazdır', 'Drukuj', '打印', 'Imprimir');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Preview', 'Anteprima', 'Просмотр', 'Vista previa', 'Vorschau', 'Aperçu', '미리 보기', 'Önizleme', 'Podgląd', '预览', 'Visualizar');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('The quantity must be a whole number of 0 or more.', 'La quantità deve essere un numero intero pari o superiore a 0.', 'Количество должно быть целым числом не меньше 0.', 'La cantidad debe ser un número entero igual o mayor que 0.', 'Die Anzahl muss eine ganze Zahl ab 0 sein.', 'La quantité doit être un nombre entier supérieur ou égal à 0.', '수량은 0 이상의 정수여야 합니다.', 'Adet 0 veya daha büyük bir tam sayı olmalıdır.', 'Ilość musi być liczbą całkowitą nie mniejszą niż 0.', '数量必须是大于或等于 0 的整数。', 'A quantidade deve ser um número inteiro igual ou maior que 0.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('The wiring drawing could not be written.', 'Impossibile scrivere lo schema elettrico.', 'Не удалось записать схему проводки.', 'No se pudo escribir el esquema de cableado.', 'Der Verdrahtungsplan konnte nicht geschrieben werden.', 'Le schéma de câblage n''a pas pu être écrit.', '배선도를 기록할 수 없습니다.', 'Kablo şeması yazılamadı.', 'Nie można zapisać schematu okablowania.', '无法写入接线图。', 'Não foi possível gravar o esquema de fiação.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('system''s wiring drawing could not be made', ': impossibile creare lo schema elettrico.', ': не удалось построить схему проводки.', ': no se pudo crear el esquema de cableado.', ': der Verdrahtungsplan konnte nicht erstellt werden.', ' : le schéma de câblage n''a pas pu être établi.', ': 배선도를 만들 수 없습니다.', ': kablo şeması oluşturulamadı.', ': nie można utworzyć schematu okablowania.', '：无法生成接线图。', ': não foi possível criar o esquema de fiação.');
