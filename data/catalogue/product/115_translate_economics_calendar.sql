-- Captions of the two bar charts in every day of the economics calendar. A day cell is narrow:
-- the texts are short.
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('On/Shut', 'Acceso/spento', 'Вкл./выкл.', 'Encendido/apagado', 'Ein/Aus', 'Marche/arrêt', '운전/정지', 'Açık/kapalı', 'Wł./wył.', '开/关', 'Ligado/desligado'),
  ('Electric Charge', 'Prezzo energia', 'Тариф', 'Precio eléctrico', 'Strompreis', 'Tarif électrique', '전기 요금', 'Elektrik fiyatı', 'Cena energii', '电价', 'Preço da energia');
