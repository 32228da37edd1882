-- Texts of the result report, the result page and the report viewer.
-- The English key is the text exactly as the program passes it to the translation.
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Economics Analysis', 'Analisi economica', 'Экономический анализ', 'Análisis económico', 'Wirtschaftlichkeitsanalyse', 'Analyse économique', '경제성 분석', 'Ekonomik analiz', 'Analiza ekonomiczna', '经济性分析', 'Análise econômica');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Word', 'Word', 'Word', 'Word', 'Word', 'Word', 'Word', 'Word', 'Word', 'Word', 'Word');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Print', 'Stampa', 'Печать', 'Imprimir', 'Drucken', 'Imprimer', '인쇄', 'Yazdır', 'Drukuj', '打印', 'Imprimir');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Excel', 'Excel', 'Excel', 'Excel', 'Excel', 'Excel', 'Excel', 'Excel', 'Excel', 'Excel', 'Excel');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('The report could not be written:', 'Impossibile scrivere il rapporto:', 'Не удалось записать отчёт:', 'No se pudo escribir el informe:', 'Der Bericht konnte nicht geschrieben werden:', 'Impossible d''écrire le rapport :', '보고서를 쓸 수 없습니다:', 'Rapor yazılamadı:', 'Nie można zapisać raportu:', '无法写入报告：', 'Não foi possível gravar o relatório:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('No report has been written for this project.', 'Per questo progetto non è stato scritto alcun rapporto.', 'Для этого проекта отчёт ещё не создан.', 'No se ha escrito ningún informe para este proyecto.', 'Für dieses Projekt wurde noch kein Bericht geschrieben.', 'Aucun rapport n''a été écrit pour ce projet.', '이 프로젝트의 보고서가 아직 작성되지 않았습니다.', 'Bu proje için henüz rapor yazılmadı.', 'Dla tego projektu nie zapisano jeszcze raportu.', '尚未为此项目生成报告。', 'Nenhum relatório foi gravado para este projeto.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Calculate And Selection Result', 'Risultato di calcolo e selezione', 'Результаты расчёта и подбора', 'Resultado de cálculo y selección', 'Berechnungs- und Auswahlergebnis', 'Résultat du calcul et de la sélection', '계산 및 선정 결과', 'Hesap ve seçim sonucu', 'Wynik obliczeń i doboru', '计算与选型结果', 'Resultado do cálculo e da seleção');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Project Parameter', 'Parametri del progetto', 'Параметры проекта', 'Parámetros del proyecto', 'Projektparameter', 'Paramètres du projet', '프로젝트 매개변수', 'Proje parametreleri', 'Parametry projektu', '项目参数', 'Parâmetros do projeto');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Material List', 'Distinta materiali', 'Спецификация материалов', 'Lista de materiales', 'Materialliste', 'Liste des matériels', '자재 목록', 'Malzeme listesi', 'Lista materiałów', '材料清单', 'Lista de materiais');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Qty', 'Q.tà', 'Кол-во', 'Cant.', 'Menge', 'Qté', '수량', 'Adet', 'Ilość', '数量', 'Qtd.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Description', 'Descrizione', 'Описание', 'Descripción', 'Beschreibung', 'Description', '설명', 'Açıklama', 'Opis', '说明', 'Descrição');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Distributor', 'Giunto di derivazione', 'Разветвитель', 'Derivador', 'Abzweiger', 'Dérivation', '분기관', 'Dağıtıcı', 'Rozgałęźnik', '分歧管', 'Derivador');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Блок ', 'Box ', 'Блок ', 'Caja ', 'Box ', 'Boîtier ', '박스 ', 'Kutu ', 'Skrzynka ', '箱 ', 'Caixa ');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Four divergence box', 'Distributore a quattro vie', 'Четырёхходовой распределитель', 'Distribuidor de cuatro vías', 'Vierwegeverteiler', 'Distributeur quatre voies', '4분기 박스', 'Dört yollu dağıtıcı', 'Rozdzielacz czterodrożny', '四分歧箱', 'Distribuidor de quatro vias');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Copper Pipe', 'Tubo di rame', 'Медная труба', 'Tubería de cobre', 'Kupferrohr', 'Tube cuivre', '동관', 'Bakır boru', 'Rura miedziana', '铜管', 'Tubo de cobre');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Controller', 'Comando', 'Пульт управления', 'Control', 'Bedieneinheit', 'Commande', '컨트롤러', 'Kumanda', 'Sterownik', '控制器', 'Controle');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('The project has no controllers.', 'Il progetto non ha comandi.', 'В проекте нет пультов управления.', 'El proyecto no tiene controles.', 'Das Projekt hat keine Bedieneinheiten.', 'Le projet n''a aucune commande.', '프로젝트에 컨트롤러가 없습니다.', 'Projede kumanda yok.', 'Projekt nie ma sterowników.', '项目中没有控制器。', 'O projeto não tem controles.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Specifications', 'Specifiche', 'Технические характеристики', 'Especificaciones', 'Technische Daten', 'Caractéristiques', '사양', 'Teknik özellikler', 'Dane techniczne', '规格参数', 'Especificações');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Outdoor', 'Esterno', 'Наружный', 'Exterior', 'Außen', 'Extérieur', '실외', 'Dış', 'Zewnętrzna', '室外', 'Externo');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('RTC', 'RTC', 'ТХТ', 'RTC', 'EKG', 'RTC', 'RTC', 'GTS', 'WCC', '需冷', 'RTC');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('RSC', 'RSC', 'ТХЯ', 'RSC', 'EKS', 'RSC', 'RSC', 'GDS', 'WCJ', '需显冷', 'RSC');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('ATC', 'ATC', 'ДХТ', 'ATC', 'VKG', 'ATC', 'ATC', 'MTS', 'DCC', '可冷', 'ATC');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('ASC', 'ASC', 'ДХЯ', 'ASC', 'VKS', 'ASC', 'ASC', 'MDS', 'DCJ', '可显冷', 'ASC');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('RTH', 'RTH', 'ТТТ', 'RTH', 'EHG', 'RTH', 'RTH', 'GTI', 'WCG', '需热', 'RTH');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('ATH', 'ATH', 'ДТТ', 'ATH', 'VHG', 'ATH', 'ATH', 'MTI', 'DCG', '可热', 'ATH');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Air Flow m^3/h', 'Portata aria m^3/h', 'Расход воздуха м^3/ч', 'Caudal de aire m^3/h', 'Luftmenge m^3/h', 'Débit d''air m^3/h', '풍량 m^3/h', 'Hava debisi m^3/h', 'Przepływ powietrza m^3/h', '风量 m^3/h', 'Vazão de ar m^3/h');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Sound dBA', 'Rumorosità dBA', 'Уровень шума дБА', 'Ruido dBA', 'Schall dBA', 'Bruit dBA', '소음 dBA', 'Ses dBA', 'Hałas dBA', '噪音 dBA', 'Ruído dBA');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Dimension', 'Dimensioni', 'Размеры', 'Dimensiones', 'Abmessungen', 'Dimensions', '치수', 'Boyutlar', 'Wymiary', '尺寸', 'Dimensões');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Weight kg', 'Peso kg', 'Масса кг', 'Peso kg', 'Gewicht kg', 'Poids kg', '중량 kg', 'Ağırlık kg', 'Masa kg', '重量 kg', 'Peso kg');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Static Pressure Pa', 'Pressione statica Pa', 'Статическое давление Па', 'Presión estática Pa', 'Statischer Druck Pa', 'Pression statique Pa', '정압 Pa', 'Statik basınç Pa', 'Ciśnienie statyczne Pa', '静压 Pa', 'Pressão estática Pa');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('N/A', 'N/D', 'Н/Д', 'N/D', 'k. A.', 'N/D', '해당 없음', 'Yok', 'b.d.', '无', 'N/D');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('RTC: Required total cooling capacity', 'RTC: potenza frigorifera totale richiesta', 'ТХТ: требуемая полная холодопроизводительность', 'RTC: capacidad total de refrigeración requerida', 'EKG: erforderliche Gesamtkühlleistung', 'RTC : puissance frigorifique totale requise', 'RTC: 필요 전체 냉방 능력', 'GTS: Gerekli toplam soğutma kapasitesi', 'WCC: wymagana całkowita wydajność chłodnicza', '需冷：所需总制冷量', 'RTC: capacidade total de refrigeração requerida');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('RSC: Required sensible cooling capacity', 'RSC: potenza frigorifera sensibile richiesta', 'ТХЯ: требуемая явная холодопроизводительность', 'RSC: capacidad sensible de refrigeración requerida', 'EKS: erforderliche sensible Kühlleistung', 'RSC : puissance frigorifique sensible requise', 'RSC: 필요 현열 냉방 능력', 'GDS: Gerekli duyulur soğutma kapasitesi', 'WCJ: wymagana jawna wydajność chłodnicza', '需显冷：所需显热制冷量', 'RSC: capacidade sensível de refrigeração requerida');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('ATC: Available total cooling capacity', 'ATC: potenza frigorifera totale disponibile', 'ДХТ: располагаемая полная холодопроизводительность', 'ATC: capacidad total de refrigeración disponible', 'VKG: verfügbare Gesamtkühlleistung', 'ATC : puissance frigorifique totale disponible', 'ATC: 가용 전체 냉방 능력', 'MTS: Mevcut toplam soğutma kapasitesi', 'DCC: dostępna całkowita wydajność chłodnicza', '可冷：可用总制冷量', 'ATC: capacidade total de refrigeração disponível');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('ASC: Available sensible cooling capacity', 'ASC: potenza frigorifera sensibile disponibile', 'ДХЯ: располагаемая явная холодопроизводительность', 'ASC: capacidad sensible de refrigeración disponible', 'VKS: verfügbare sensible Kühlleistung', 'ASC : puissance frigorifique sensible disponible', 'ASC: 가용 현열 냉방 능력', 'MDS: Mevcut duyulur soğutma kapasitesi', 'DCJ: dostępna jawna wydajność chłodnicza', '可显冷：可用显热制冷量', 'ASC: capacidade sensível de refrigeração disponível');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('RTH: Required total heating capacity', 'RTH: potenza termica totale richiesta', 'ТТТ: требуемая полная теплопроизводительность', 'RTH: capacidad total de calefacción requerida', 'EHG: erforderliche Gesamtheizleistung', 'RTH : puissance calorifique totale requise', 'RTH: 필요 전체 난방 능력', 'GTI: Gerekli toplam ısıtma kapasitesi', 'WCG: wymagana całkowita wydajność grzewcza', '需热：所需总制热量', 'RTH: capacidade total de aquecimento requerida');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('ATH: Available total heating capacity', 'ATH: potenza termica totale disponibile', 'ДТТ: располагаемая полная теплопроизводительность', 'ATH: capacidad total de calefacción disponible', 'VHG: verfügbare Gesamtheizleistung', 'ATH : puissance calorifique totale disponible', 'ATH: 가용 전체 난방 능력', 'MTI: Mevcut toplam ısıtma kapasitesi', 'DCG: dostępna całkowita wydajność grzewcza', '可热：可用总制热量', 'ATH: capacidade total de aquecimento disponível');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Pipe And Refrigerant Distributors', 'Tubazioni e distributori di refrigerante', 'Трубопроводы и разветвители хладагента', 'Tuberías y derivadores de refrigerante', 'Rohrleitungen und Kältemittelverteiler', 'Tuyauteries et dérivations de fluide frigorigène', '배관 및 냉매 분기관', 'Borular ve soğutucu dağıtıcıları', 'Rury i rozgałęźniki czynnika', '配管与冷媒分歧管', 'Tubulação e derivadores de refrigerante');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Pipe', 'Tubo', 'Труба', 'Tubería', 'Rohr', 'Tube', '배관', 'Boru', 'Rura', '配管', 'Tubo');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Length', 'Lunghezza', 'Длина', 'Longitud', 'Länge', 'Longueur', '길이', 'Uzunluk', 'Długość', '长度', 'Comprimento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Gas Pipe', 'Tubo gas', 'Газовая труба', 'Tubería de gas', 'Gasleitung', 'Tube gaz', '가스관', 'Gaz borusu', 'Rura gazowa', '气管', 'Tubo de gás');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Liquid Pipe', 'Tubo liquido', 'Жидкостная труба', 'Tubería de líquido', 'Flüssigkeitsleitung', 'Tube liquide', '액관', 'Sıvı borusu', 'Rura cieczowa', '液管', 'Tubo de líquido');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Drawing', 'Disegno', 'Схема', 'Dibujo', 'Zeichnung', 'Schéma', '도면', 'Çizim', 'Schemat', '图纸', 'Desenho');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Optional controller', 'Comandi opzionali', 'Дополнительные пульты управления', 'Controles opcionales', 'Optionale Bedieneinheiten', 'Commandes en option', '옵션 컨트롤러', 'İsteğe bağlı kumanda', 'Sterowniki opcjonalne', '可选控制器', 'Controles opcionais');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Printing', 'Stampa in corso', 'Печать', 'Imprimiendo', 'Drucken', 'Impression', '인쇄 중', 'Yazdırılıyor', 'Drukowanie', '正在打印', 'Imprimindo');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('This system has no equipment in its piping drawing.', 'Questo sistema non ha apparecchi nel disegno delle tubazioni.', 'В схеме трубопроводов этой системы нет оборудования.', 'Este sistema no tiene equipos en su dibujo de tuberías.', 'Die Rohrleitungszeichnung dieses Systems enthält keine Geräte.', 'Le schéma frigorifique de ce système ne contient aucun équipement.', '이 시스템의 배관도에 장비가 없습니다.', 'Bu sistemin boru çiziminde ekipman yok.', 'Schemat instalacji tego systemu nie zawiera urządzeń.', '此系统的配管图中没有设备。', 'Este sistema não tem equipamentos no desenho da tubulação.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('The piping of this system has not been calculated yet.', 'Le tubazioni di questo sistema non sono ancora state calcolate.', 'Трубопроводы этой системы ещё не рассчитаны.', 'Las tuberías de este sistema aún no se han calculado.', 'Die Rohrleitungen dieses Systems sind noch nicht berechnet.', 'La tuyauterie de ce système n''a pas encore été calculée.', '이 시스템의 배관은 아직 계산되지 않았습니다.', 'Bu sistemin boruları henüz hesaplanmadı.', 'Instalacja tego systemu nie została jeszcze obliczona.', '此系统的配管尚未计算。', 'A tubulação deste sistema ainda não foi calculada.');
