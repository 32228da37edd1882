-- Texts of the building page, load estimate, copy and delete dialogs, room editor and schedules.
-- The English key is the text exactly as the program passes it to the translation.
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('NEW', 'NUOVO', 'СОЗДАТЬ', 'NUEVO', 'NEU', 'NOUVEAU', '새로 만들기', 'YENİ', 'NOWY', '新建', 'NOVO');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('DEL', 'ELIMINA', 'УДАЛИТЬ', 'ELIMINAR', 'LÖSCHEN', 'SUPPRIMER', '삭제', 'SİL', 'USUŃ', '删除', 'EXCLUIR');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('New Room', 'Nuovo locale', 'Новое помещение', 'Nuevo local', 'Neuer Raum', 'Nouveau local', '새 실', 'Yeni oda', 'Nowe pomieszczenie', '新建房间', 'Novo ambiente');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Delete Room', 'Elimina locale', 'Удалить помещение', 'Eliminar local', 'Raum löschen', 'Supprimer le local', '실 삭제', 'Odayı sil', 'Usuń pomieszczenie', '删除房间', 'Excluir ambiente');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Delete Floor', 'Elimina piano', 'Удалить этаж', 'Eliminar planta', 'Geschoss löschen', 'Supprimer l''étage', '층 삭제', 'Katı sil', 'Usuń piętro', '删除楼层', 'Excluir andar');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Copy Room', 'Copia locale', 'Копировать помещение', 'Copiar local', 'Raum kopieren', 'Copier le local', '실 복사', 'Odayı kopyala', 'Kopiuj pomieszczenie', '复制房间', 'Copiar ambiente');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Paste Room', 'Incolla locale', 'Вставить помещение', 'Pegar local', 'Raum einfügen', 'Coller le local', '실 붙여넣기', 'Odayı yapıştır', 'Wklej pomieszczenie', '粘贴房间', 'Colar ambiente');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('New Floor', 'Nuovo piano', 'Новый этаж', 'Nueva planta', 'Neues Geschoss', 'Nouvel étage', '새 층', 'Yeni kat', 'Nowe piętro', '新建楼层', 'Novo andar');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Copy Floor', 'Copia piano', 'Копировать этаж', 'Copiar planta', 'Geschoss kopieren', 'Copier l''étage', '층 복사', 'Katı kopyala', 'Kopiuj piętro', '复制楼层', 'Copiar andar');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Paste Floor', 'Incolla piano', 'Вставить этаж', 'Pegar planta', 'Geschoss einfügen', 'Coller l''étage', '층 붙여넣기', 'Katı yapıştır', 'Wklej piętro', '粘贴楼层', 'Colar andar');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Copy Room To', 'Copia locale in', 'Копировать помещение в', 'Copiar local a', 'Raum kopieren nach', 'Copier le local vers', '다른 실로 복사', 'Odayı diğer odalara kopyala', 'Kopiuj pomieszczenie do', '复制房间到', 'Copiar ambiente para');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Copy Floor To', 'Copia piano in', 'Копировать этаж в', 'Copiar planta a', 'Geschoss kopieren nach', 'Copier l''étage vers', '다른 층으로 복사', 'Katı diğer katlara kopyala', 'Kopiuj piętro do', '复制楼层到', 'Copiar andar para');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Delete Multi Room', 'Elimina più locali', 'Удалить несколько помещений', 'Eliminar varios locales', 'Mehrere Räume löschen', 'Supprimer plusieurs locaux', '여러 실 삭제', 'Birden çok odayı sil', 'Usuń wiele pomieszczeń', '删除多个房间', 'Excluir vários ambientes');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Sort Floor', 'Ordina piani', 'Упорядочить этажи', 'Ordenar plantas', 'Geschosse sortieren', 'Trier les étages', '층 정렬', 'Katları sırala', 'Sortuj piętra', '楼层排序', 'Ordenar andares');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Delete, Confirm?', 'Confermare l''eliminazione?', 'Подтвердить удаление?', '¿Confirmar la eliminación?', 'Löschen bestätigen?', 'Confirmer la suppression ?', '삭제하시겠습니까?', 'Silme işlemi onaylansın mı?', 'Potwierdzić usunięcie?', '确认删除？', 'Confirmar exclusão?');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('System have been piping drawed,Cannot be modified', 'Le tubazioni del sistema sono già state disegnate: impossibile modificare', 'Для системы уже построена схема трубопроводов, изменение невозможно', 'Las tuberías del sistema ya están dibujadas; no se puede modificar', 'Die Rohrleitungen des Systems sind bereits gezeichnet; Änderung nicht möglich', 'Le réseau frigorifique du système est déjà dessiné ; modification impossible', '시스템 배관도가 이미 작성되어 수정할 수 없습니다', 'Sistemin boru çizimi yapılmış, değiştirilemez', 'Instalacja rurowa systemu jest już narysowana, nie można wprowadzić zmian', '系统已绘制配管图，不能修改', 'A tubulação do sistema já foi desenhada; não é possível modificar');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Paste', 'Incolla', 'Вставить', 'Pegar', 'Einfügen', 'Coller', '붙여넣기', 'Yapıştır', 'Wklej', '粘贴', 'Colar');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Confirm Paste?It will cover the old data?', 'Confermare l''incolla? I dati esistenti verranno sovrascritti.', 'Вставить? Существующие данные будут заменены.', '¿Confirmar pegar? Se sobrescribirán los datos existentes.', 'Einfügen bestätigen? Die vorhandenen Daten werden überschrieben.', 'Confirmer le collage ? Les données existantes seront remplacées.', '붙여넣으시겠습니까? 기존 데이터를 덮어씁니다.', 'Yapıştırma onaylansın mı? Mevcut verilerin üzerine yazılacak.', 'Potwierdzić wklejenie? Istniejące dane zostaną zastąpione.', '确认粘贴？将覆盖原有数据。', 'Confirmar colagem? Os dados existentes serão substituídos.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('No.', 'N.', '№', 'N.º', 'Nr.', 'N°', '번호', 'No.', 'Nr', '序号', 'N.º');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Room Name', 'Nome locale', 'Название помещения', 'Nombre del local', 'Raumname', 'Nom du local', '실명', 'Oda adı', 'Nazwa pomieszczenia', '房间名称', 'Nome do ambiente');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Area(m^2)', 'Superficie (m²)', 'Площадь (м²)', 'Superficie (m²)', 'Fläche (m²)', 'Surface (m²)', '면적(m²)', 'Alan (m²)', 'Powierzchnia (m²)', '面积(m²)', 'Área (m²)');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Estimated Cooling Load Index', 'Indice di carico frigorifero stimato', 'Удельная холодильная нагрузка (оценка)', 'Índice estimado de carga de refrigeración', 'Geschätzte spezifische Kühllast', 'Ratio estimé de charge frigorifique', '추정 냉방부하 지표', 'Tahmini soğutma yükü indeksi', 'Szacunkowy wskaźnik obciążenia chłodniczego', '估算冷负荷指标', 'Índice estimado de carga de resfriamento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Estimated Heating Load Index', 'Indice di carico termico stimato', 'Удельная тепловая нагрузка (оценка)', 'Índice estimado de carga de calefacción', 'Geschätzte spezifische Heizlast', 'Ratio estimé de charge calorifique', '추정 난방부하 지표', 'Tahmini ısıtma yükü indeksi', 'Szacunkowy wskaźnik obciążenia cieplnego', '估算热负荷指标', 'Índice estimado de carga de aquecimento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Cooling Load', 'Carico frigorifero', 'Холодильная нагрузка', 'Carga de refrigeración', 'Kühllast', 'Charge frigorifique', '냉방부하', 'Soğutma yükü', 'Obciążenie chłodnicze', '冷负荷', 'Carga de resfriamento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Heating Load', 'Carico termico', 'Тепловая нагрузка', 'Carga de calefacción', 'Heizlast', 'Charge calorifique', '난방부하', 'Isıtma yükü', 'Obciążenie cieplne', '热负荷', 'Carga de aquecimento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Input Room Load Directly', 'Inserire direttamente il carico del locale', 'Ввести нагрузку помещения вручную', 'Introducir directamente la carga del local', 'Raumlast direkt eingeben', 'Saisir directement la charge du local', '실 부하 직접 입력', 'Oda yükünü doğrudan gir', 'Wprowadź obciążenie pomieszczenia bezpośrednio', '直接输入房间负荷', 'Inserir a carga do ambiente diretamente');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Function of room', 'Destinazione d''uso del locale', 'Назначение помещения', 'Uso del local', 'Raumnutzung', 'Usage du local', '실 용도', 'Oda işlevi', 'Przeznaczenie pomieszczenia', '房间功能', 'Uso do ambiente');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Estimated Cooling load index by area', 'Indice di carico frigorifero stimato per superficie', 'Удельная холодильная нагрузка на единицу площади', 'Índice estimado de carga de refrigeración por superficie', 'Geschätzte Kühllast je Fläche', 'Ratio estimé de charge frigorifique par surface', '면적당 추정 냉방부하 지표', 'Alana göre tahmini soğutma yükü indeksi', 'Szacunkowy wskaźnik obciążenia chłodniczego na powierzchnię', '按面积估算冷负荷指标', 'Índice estimado de carga de resfriamento por área');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Estimated Heating load index by area', 'Indice di carico termico stimato per superficie', 'Удельная тепловая нагрузка на единицу площади', 'Índice estimado de carga de calefacción por superficie', 'Geschätzte Heizlast je Fläche', 'Ratio estimé de charge calorifique par surface', '면적당 추정 난방부하 지표', 'Alana göre tahmini ısıtma yükü indeksi', 'Szacunkowy wskaźnik obciążenia cieplnego na powierzchnię', '按面积估算热负荷指标', 'Índice estimado de carga de aquecimento por área');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Pls choose the floor which will be copied', 'Scegliere il piano da copiare', 'Выберите этаж для копирования', 'Elija la planta que se va a copiar', 'Bitte das zu kopierende Geschoss wählen', 'Veuillez choisir l''étage à copier', '복사할 층을 선택하십시오', 'Lütfen kopyalanacak katı seçin', 'Wybierz piętro do skopiowania', '请选择要复制的楼层', 'Escolha o andar a ser copiado');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('This floor have rooms presently, Cover?', 'Il piano contiene già dei locali. Sovrascriverli?', 'На этаже уже есть помещения. Заменить?', 'La planta ya tiene locales. ¿Sobrescribirlos?', 'Das Geschoss enthält bereits Räume. Überschreiben?', 'L''étage contient déjà des locaux. Les remplacer ?', '이 층에 이미 실이 있습니다. 덮어쓰시겠습니까?', 'Bu katta zaten odalar var. Üzerine yazılsın mı?', 'Na tym piętrze są już pomieszczenia. Zastąpić?', '该楼层已有房间，是否覆盖？', 'Este andar já possui ambientes. Substituir?');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Floor copy finished', 'Copia del piano completata', 'Копирование этажа завершено', 'Copia de planta finalizada', 'Geschoss wurde kopiert', 'Copie de l''étage terminée', '층 복사가 완료되었습니다', 'Kat kopyalama tamamlandı', 'Kopiowanie piętra zakończone', '楼层复制完成', 'Cópia do andar concluída');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Copy', 'Copia', 'Копировать', 'Copiar', 'Kopieren', 'Copier', '복사', 'Kopyala', 'Kopiuj', '复制', 'Copiar');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Exit', 'Esci', 'Выход', 'Salir', 'Schließen', 'Quitter', '닫기', 'Çıkış', 'Zamknij', '退出', 'Sair');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Object Room', 'Locali di destinazione', 'Целевые помещения', 'Locales de destino', 'Zielräume', 'Locaux cibles', '대상 실', 'Hedef odalar', 'Pomieszczenia docelowe', '目标房间', 'Ambientes de destino');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Original Room', 'Locale di origine', 'Исходное помещение', 'Local de origen', 'Quellraum', 'Local source', '원본 실', 'Kaynak oda', 'Pomieszczenie źródłowe', '源房间', 'Ambiente de origem');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Pls choose the room which will be copied', 'Scegliere il locale da copiare', 'Выберите помещение для копирования', 'Elija el local que se va a copiar', 'Bitte den zu kopierenden Raum wählen', 'Veuillez choisir le local à copier', '복사할 실을 선택하십시오', 'Lütfen kopyalanacak odayı seçin', 'Wybierz pomieszczenie do skopiowania', '请选择要复制的房间', 'Escolha o ambiente a ser copiado');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Room copy finished', 'Copia del locale completata', 'Копирование помещения завершено', 'Copia de local finalizada', 'Raum wurde kopiert', 'Copie du local terminée', '실 복사가 완료되었습니다', 'Oda kopyalama tamamlandı', 'Kopiowanie pomieszczenia zakończone', '房间复制完成', 'Cópia do ambiente concluída');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Del Room', 'Elimina locali', 'Удаление помещений', 'Eliminar locales', 'Räume löschen', 'Supprimer des locaux', '실 삭제', 'Odaları sil', 'Usuwanie pomieszczeń', '删除房间', 'Excluir ambientes');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Room delete finished', 'Eliminazione dei locali completata', 'Удаление помещений завершено', 'Eliminación de locales finalizada', 'Räume wurden gelöscht', 'Suppression des locaux terminée', '실 삭제가 완료되었습니다', 'Oda silme tamamlandı', 'Usuwanie pomieszczeń zakończone', '房间删除完成', 'Exclusão dos ambientes concluída');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Copy to...', 'Copia in...', 'Копировать в...', 'Copiar a...', 'Kopieren nach...', 'Copier vers...', '복사 대상...', 'Şuraya kopyala...', 'Kopiuj do...', '复制到...', 'Copiar para...');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Object', 'Destinazione', 'Назначение', 'Destino', 'Ziel', 'Cible', '대상', 'Hedef', 'Cel', '目标', 'Destino');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Unit copy finished', 'Copia delle unità completata', 'Копирование блоков завершено', 'Copia de unidades finalizada', 'Geräte wurden kopiert', 'Copie des unités terminée', '유닛 복사가 완료되었습니다', 'Ünite kopyalama tamamlandı', 'Kopiowanie jednostek zakończone', '机组复制完成', 'Cópia das unidades concluída');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Wall', 'Parete esterna', 'Наружная стена', 'Muro exterior', 'Außenwand', 'Paroi extérieure', '외벽', 'Dış duvar', 'Ściana zewnętrzna', '外墙', 'Parede externa');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Window', 'Finestra', 'Окно', 'Ventana', 'Fenster', 'Fenêtre', '창문', 'Pencere', 'Okno', '外窗', 'Janela');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Roof', 'Copertura', 'Покрытие', 'Cubierta', 'Dach', 'Toiture', '지붕', 'Çatı', 'Dach', '屋顶', 'Cobertura');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Ground', 'Pavimento su terreno', 'Пол по грунту', 'Solera', 'Bodenplatte', 'Plancher sur terre-plein', '바닥', 'Zemin döşeme', 'Podłoga na gruncie', '地面', 'Piso sobre o solo');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Inner Wall', 'Parete interna', 'Внутренняя стена', 'Muro interior', 'Innenwand', 'Paroi intérieure', '내벽', 'İç duvar', 'Ściana wewnętrzna', '内墙', 'Parede interna');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('LoadBody', 'Persone', 'Люди', 'Ocupantes', 'Personen', 'Occupants', '인체', 'Kişiler', 'Ludzie', '人体', 'Pessoas');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Equipment', 'Apparecchiature', 'Оборудование', 'Equipos', 'Geräte', 'Équipements', '기기', 'Cihazlar', 'Urządzenia', '设备', 'Equipamentos');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Light', 'Illuminazione', 'Освещение', 'Iluminación', 'Beleuchtung', 'Éclairage', '조명', 'Aydınlatma', 'Oświetlenie', '照明', 'Iluminação');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Food', 'Alimenti', 'Пища', 'Alimentos', 'Speisen', 'Aliments', '음식', 'Yiyecek', 'Posiłki', '食物', 'Alimentos');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Water vaporized', 'Evaporazione d''acqua', 'Испарение воды', 'Evaporación de agua', 'Wasserverdunstung', 'Évaporation d''eau', '수분 증발', 'Su buharlaşması', 'Parowanie wody', '水分蒸发', 'Evaporação de água');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Air Inflitrated', 'Infiltrazioni d''aria', 'Инфильтрация воздуха', 'Infiltración de aire', 'Luftinfiltration', 'Infiltrations d''air', '침입 외기', 'Hava sızıntısı', 'Infiltracja powietrza', '渗透空气', 'Infiltração de ar');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Fresh air load', 'Carico dell''aria esterna', 'Нагрузка от наружного воздуха', 'Carga de aire exterior', 'Außenluftlast', 'Charge d''air neuf', '외기 부하', 'Taze hava yükü', 'Obciążenie od powietrza świeżego', '新风负荷', 'Carga de ar externo');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Type of system', 'Tipo', 'Тип', 'Tipo', 'Typ', 'Type', '유형', 'Tür', 'Typ', '类型', 'Tipo');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('CoolLoad', 'Carico frigorifero', 'Холодильная нагрузка', 'Carga de refrigeración', 'Kühllast', 'Charge frigorifique', '냉방부하', 'Soğutma yükü', 'Obciążenie chłodnicze', '冷负荷', 'Carga de resfriamento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('HeatLoad', 'Carico termico', 'Тепловая нагрузка', 'Carga de calefacción', 'Heizlast', 'Charge calorifique', '난방부하', 'Isıtma yükü', 'Obciążenie cieplne', '热负荷', 'Carga de aquecimento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Sensible CoolLoad', 'Carico frigorifero sensibile', 'Явная холодильная нагрузка', 'Carga de refrigeración sensible', 'Sensible Kühllast', 'Charge frigorifique sensible', '현열 냉방부하', 'Duyulur soğutma yükü', 'Jawne obciążenie chłodnicze', '显热冷负荷', 'Carga sensível de resfriamento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('DELETE', 'ELIMINA', 'УДАЛИТЬ', 'ELIMINAR', 'LÖSCHEN', 'SUPPRIMER', '삭제', 'SİL', 'USUŃ', '删除', 'EXCLUIR');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('DIAGRAM', 'DIAGRAMMA', 'ДИАГРАММА', 'DIAGRAMA', 'DIAGRAMM', 'DIAGRAMME', '그래프', 'GRAFİK', 'WYKRES', '图表', 'GRÁFICO');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('ADD', 'AGGIUNGI', 'ДОБАВИТЬ', 'AÑADIR', 'HINZUFÜGEN', 'AJOUTER', '추가', 'EKLE', 'DODAJ', '添加', 'ADICIONAR');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('MODIFY', 'MODIFICA', 'ИЗМЕНИТЬ', 'MODIFICAR', 'ÄNDERN', 'MODIFIER', '수정', 'DEĞİŞTİR', 'ZMIEŃ', '修改', 'MODIFICAR');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Room Parameter', 'Parametri del locale', 'Параметры помещения', 'Parámetros del local', 'Raumparameter', 'Paramètres du local', '실 파라미터', 'Oda parametreleri', 'Parametry pomieszczenia', '房间参数', 'Parâmetros do ambiente');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Area m^2', 'Superficie m²', 'Площадь, м²', 'Superficie m²', 'Fläche m²', 'Surface m²', '면적 m²', 'Alan m²', 'Powierzchnia m²', '面积 m²', 'Área m²');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Area', 'Superficie', 'Площадь', 'Superficie', 'Fläche', 'Surface', '면적', 'Alan', 'Powierzchnia', '面积', 'Área');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Height', 'Altezza', 'Высота', 'Altura', 'Höhe', 'Hauteur', '높이', 'Yükseklik', 'Wysokość', '高度', 'Altura');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Design temperature', 'Temperatura di progetto', 'Расчётная температура', 'Temperatura de diseño', 'Auslegungstemperatur', 'Température de calcul', '설계 온도', 'Tasarım sıcaklığı', 'Temperatura projektowa', '设计温度', 'Temperatura de projeto');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Wet Temp', 'Temperatura a bulbo umido', 'Температура мокрого термометра', 'Temperatura de bulbo húmedo', 'Feuchtkugeltemperatur', 'Température humide', '습구 온도', 'Yaş termometre sıcaklığı', 'Temperatura termometru mokrego', '湿球温度', 'Temperatura de bulbo úmido');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Wall Parameter', 'Parametri della parete esterna', 'Параметры наружной стены', 'Parámetros del muro exterior', 'Außenwandparameter', 'Paramètres de la paroi extérieure', '외벽 파라미터', 'Dış duvar parametreleri', 'Parametry ściany zewnętrznej', '外墙参数', 'Parâmetros da parede externa');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Window Parameter', 'Parametri della finestra', 'Параметры окна', 'Parámetros de la ventana', 'Fensterparameter', 'Paramètres de la fenêtre', '창문 파라미터', 'Pencere parametreleri', 'Parametry okna', '外窗参数', 'Parâmetros da janela');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Window Parameter.', 'Parametri della finestra.', 'Параметры окна.', 'Parámetros de la ventana.', 'Fensterparameter.', 'Paramètres de la fenêtre.', '창문 파라미터.', 'Pencere parametreleri.', 'Parametry okna.', '外窗参数。', 'Parâmetros da janela.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Roof Parameter', 'Parametri della copertura', 'Параметры покрытия', 'Parámetros de la cubierta', 'Dachparameter', 'Paramètres de la toiture', '지붕 파라미터', 'Çatı parametreleri', 'Parametry dachu', '屋顶参数', 'Parâmetros da cobertura');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Roof Parameter.', 'Parametri della copertura.', 'Параметры покрытия.', 'Parámetros de la cubierta.', 'Dachparameter.', 'Paramètres de la toiture.', '지붕 파라미터.', 'Çatı parametreleri.', 'Parametry dachu.', '屋顶参数。', 'Parâmetros da cobertura.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Ground Parameter', 'Parametri del pavimento su terreno', 'Параметры пола по грунту', 'Parámetros de la solera', 'Bodenplattenparameter', 'Paramètres du plancher', '바닥 파라미터', 'Zemin döşeme parametreleri', 'Parametry podłogi na gruncie', '地面参数', 'Parâmetros do piso');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Ground Parameter.', 'Parametri del pavimento su terreno.', 'Параметры пола по грунту.', 'Parámetros de la solera.', 'Bodenplattenparameter.', 'Paramètres du plancher.', '바닥 파라미터.', 'Zemin döşeme parametreleri.', 'Parametry podłogi na gruncie.', '地面参数。', 'Parâmetros do piso.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Inner Wall Parameter', 'Parametri della parete interna', 'Параметры внутренней стены', 'Parámetros del muro interior', 'Innenwandparameter', 'Paramètres de la paroi intérieure', '내벽 파라미터', 'İç duvar parametreleri', 'Parametry ściany wewnętrznej', '内墙参数', 'Parâmetros da parede interna');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Inner Wall Parameter.', 'Parametri della parete interna.', 'Параметры внутренней стены.', 'Parámetros del muro interior.', 'Innenwandparameter.', 'Paramètres de la paroi intérieure.', '내벽 파라미터.', 'İç duvar parametreleri.', 'Parametry ściany wewnętrznej.', '内墙参数。', 'Parâmetros da parede interna.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Body Parameter', 'Parametri delle persone', 'Параметры людей', 'Parámetros de ocupantes', 'Personenparameter', 'Paramètres des occupants', '인체 파라미터', 'Kişi parametreleri', 'Parametry osób', '人体参数', 'Parâmetros das pessoas');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Body Parameter.', 'Parametri delle persone.', 'Параметры людей.', 'Parámetros de ocupantes.', 'Personenparameter.', 'Paramètres des occupants.', '인체 파라미터.', 'Kişi parametreleri.', 'Parametry osób.', '人体参数。', 'Parâmetros das pessoas.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Equipment Parameter', 'Parametri delle apparecchiature', 'Параметры оборудования', 'Parámetros de equipos', 'Geräteparameter', 'Paramètres des équipements', '기기 파라미터', 'Cihaz parametreleri', 'Parametry urządzeń', '设备参数', 'Parâmetros dos equipamentos');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Equipment Parameter.', 'Parametri delle apparecchiature.', 'Параметры оборудования.', 'Parámetros de equipos.', 'Geräteparameter.', 'Paramètres des équipements.', '기기 파라미터.', 'Cihaz parametreleri.', 'Parametry urządzeń.', '设备参数。', 'Parâmetros dos equipamentos.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Light Parameter', 'Parametri dell''illuminazione', 'Параметры освещения', 'Parámetros de iluminación', 'Beleuchtungsparameter', 'Paramètres de l''éclairage', '조명 파라미터', 'Aydınlatma parametreleri', 'Parametry oświetlenia', '照明参数', 'Parâmetros de iluminação');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Light Parameter.', 'Parametri dell''illuminazione.', 'Параметры освещения.', 'Parámetros de iluminación.', 'Beleuchtungsparameter.', 'Paramètres de l''éclairage.', '조명 파라미터.', 'Aydınlatma parametreleri.', 'Parametry oświetlenia.', '照明参数。', 'Parâmetros de iluminação.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Food Parameter', 'Parametri degli alimenti', 'Параметры пищи', 'Parámetros de alimentos', 'Speisenparameter', 'Paramètres des aliments', '음식 파라미터', 'Yiyecek parametreleri', 'Parametry posiłków', '食物参数', 'Parâmetros dos alimentos');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Fresh air Parameter', 'Parametri dell''aria esterna', 'Параметры наружного воздуха', 'Parámetros del aire exterior', 'Außenluftparameter', 'Paramètres de l''air neuf', '외기 파라미터', 'Taze hava parametreleri', 'Parametry powietrza świeżego', '新风参数', 'Parâmetros do ar externo');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('K', 'K', 'K', 'K', 'K', 'K', 'K', 'K', 'K', 'K', 'K');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Heat transfer coefficient', 'Coefficiente di trasmissione termica', 'Коэффициент теплопередачи', 'Coeficiente de transmisión térmica', 'Wärmedurchgangskoeffizient', 'Coefficient de transmission thermique', '열관류율', 'Isı geçirgenlik katsayısı', 'Współczynnik przenikania ciepła', '传热系数', 'Coeficiente de transmissão térmica');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Orientation', 'Orientamento', 'Ориентация', 'Orientación', 'Ausrichtung', 'Orientation', '방위', 'Yön', 'Orientacja', '朝向', 'Orientação');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Shading coefficient', 'Coefficiente di ombreggiamento', 'Коэффициент затенения', 'Coeficiente de sombra', 'Verschattungsfaktor', 'Coefficient d''ombrage', '차폐계수', 'Gölgeleme katsayısı', 'Współczynnik zacienienia', '遮阳系数', 'Coeficiente de sombreamento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Summer temperature difference', 'Differenza di temperatura estiva', 'Летняя разность температур', 'Diferencia de temperatura en verano', 'Temperaturdifferenz Sommer', 'Écart de température en été', '하계 온도차', 'Yaz sıcaklık farkı', 'Różnica temperatur latem', '夏季温差', 'Diferença de temperatura no verão');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Winter temperature difference', 'Differenza di temperatura invernale', 'Зимняя разность температур', 'Diferencia de temperatura en invierno', 'Temperaturdifferenz Winter', 'Écart de température en hiver', '동계 온도차', 'Kış sıcaklık farkı', 'Różnica temperatur zimą', '冬季温差', 'Diferença de temperatura no inverno');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Body Num', 'Numero di persone', 'Количество людей', 'Número de personas', 'Personenzahl', 'Nombre de personnes', '인원수', 'Kişi sayısı', 'Liczba osób', '人数', 'Número de pessoas');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('operating schedule', 'programma di funzionamento', 'график работы', 'horario de funcionamiento', 'Betriebszeitplan', 'horaire de fonctionnement', '운전 스케줄', 'çalışma programı', 'harmonogram pracy', '运行时间表', 'programação de funcionamento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('schedule', 'programma', 'график', 'horario', 'Zeitplan', 'horaire', '스케줄', 'program', 'harmonogram', '时间表', 'programação');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Equipment Power(W)', 'Potenza delle apparecchiature (W)', 'Мощность оборудования (Вт)', 'Potencia de los equipos (W)', 'Geräteleistung (W)', 'Puissance des équipements (W)', '기기 전력(W)', 'Cihaz gücü (W)', 'Moc urządzeń (W)', '设备功率(W)', 'Potência dos equipamentos (W)');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Light Power(W)', 'Potenza dell''illuminazione (W)', 'Мощность освещения (Вт)', 'Potencia de iluminación (W)', 'Beleuchtungsleistung (W)', 'Puissance d''éclairage (W)', '조명 전력(W)', 'Aydınlatma gücü (W)', 'Moc oświetlenia (W)', '照明功率(W)', 'Potência de iluminação (W)');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Number of dining people', 'Numero di commensali', 'Количество обедающих', 'Número de comensales', 'Anzahl der Essensgäste', 'Nombre de convives', '식사 인원수', 'Yemek yiyen kişi sayısı', 'Liczba osób spożywających posiłki', '就餐人数', 'Número de pessoas em refeição');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Sensible heat release per people', 'Calore sensibile ceduto per persona', 'Явное тепловыделение на человека', 'Calor sensible liberado por persona', 'Sensible Wärmeabgabe pro Person', 'Dégagement de chaleur sensible par personne', '1인당 현열 발생량', 'Kişi başına duyulur ısı yayımı', 'Zysk ciepła jawnego na osobę', '每人显热散热量', 'Calor sensível liberado por pessoa');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Percentage of men,women and children', 'Percentuale di uomini, donne e bambini', 'Доля мужчин, женщин и детей', 'Porcentaje de hombres, mujeres y niños', 'Anteil von Männern, Frauen und Kindern', 'Proportion d''hommes, de femmes et d''enfants', '남성·여성·어린이 비율', 'Erkek, kadın ve çocuk oranı', 'Udział mężczyzn, kobiet i dzieci', '男子、女子和儿童比例', 'Proporção de homens, mulheres e crianças');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Water vaporized area in calculating time', 'Superficie di evaporazione dell''acqua nel periodo di calcolo', 'Площадь испарения воды за расчётный период', 'Superficie de evaporación de agua en el periodo de cálculo', 'Verdunstungsfläche im Berechnungszeitraum', 'Surface d''évaporation d''eau pendant la période de calcul', '계산 시간 중 수분 증발 면적', 'Hesap süresince su buharlaşma alanı', 'Powierzchnia parowania wody w okresie obliczeniowym', '计算时段内水分蒸发面积', 'Área de evaporação de água no período de cálculo');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Water temperature', 'Temperatura dell''acqua', 'Температура воды', 'Temperatura del agua', 'Wassertemperatur', 'Température de l''eau', '수온', 'Su sıcaklığı', 'Temperatura wody', '水温', 'Temperatura da água');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Hourly people(1/h)', 'Persone all''ora (1/h)', 'Людей в час (1/ч)', 'Personas por hora (1/h)', 'Personen pro Stunde (1/h)', 'Personnes par heure (1/h)', '시간당 출입 인원(1/h)', 'Saatlik kişi sayısı (1/h)', 'Liczba osób na godzinę (1/h)', '每小时人数(1/h)', 'Pessoas por hora (1/h)');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Infitrated air volume of opening outside door', 'Portata d''aria infiltrata all''apertura della porta esterna', 'Объём инфильтрации при открывании наружной двери', 'Caudal de aire infiltrado al abrir la puerta exterior', 'Infiltrationsluftmenge beim Öffnen der Außentür', 'Débit d''air infiltré à l''ouverture de la porte extérieure', '외부 출입문 개방 시 침입 공기량', 'Dış kapının açılmasıyla sızan hava miktarı', 'Ilość powietrza infiltrującego przy otwieraniu drzwi zewnętrznych', '外门开启渗透空气量', 'Vazão de ar infiltrado na abertura da porta externa');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Ventilation frequency hourly', 'Ricambi d''aria orari', 'Кратность воздухообмена в час', 'Renovaciones de aire por hora', 'Stündliche Luftwechselrate', 'Taux de renouvellement d''air horaire', '시간당 환기 횟수', 'Saatlik hava değişim sayısı', 'Krotność wymian powietrza na godzinę', '每小时换气次数', 'Renovações de ar por hora');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Fresh air volumn(m^3/h)', 'Portata d''aria esterna (m³/h)', 'Расход наружного воздуха (м³/ч)', 'Caudal de aire exterior (m³/h)', 'Außenluftvolumenstrom (m³/h)', 'Débit d''air neuf (m³/h)', '외기량(m³/h)', 'Taze hava debisi (m³/h)', 'Strumień powietrza świeżego (m³/h)', '新风量(m³/h)', 'Vazão de ar externo (m³/h)');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('EAST', 'EST', 'ВОСТОК', 'ESTE', 'OST', 'EST', '동', 'DOĞU', 'WSCHÓD', '东', 'LESTE');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('WEST', 'OVEST', 'ЗАПАД', 'OESTE', 'WEST', 'OUEST', '서', 'BATI', 'ZACHÓD', '西', 'OESTE');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('SOUTH', 'SUD', 'ЮГ', 'SUR', 'SÜD', 'SUD', '남', 'GÜNEY', 'POŁUDNIE', '南', 'SUL');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('NORTH', 'NORD', 'СЕВЕР', 'NORTE', 'NORD', 'NORD', '북', 'KUZEY', 'PÓŁNOC', '北', 'NORTE');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('NORTHEAST', 'NORD-EST', 'СЕВЕРО-ВОСТОК', 'NORESTE', 'NORDOST', 'NORD-EST', '북동', 'KUZEYDOĞU', 'PÓŁNOCNY WSCHÓD', '东北', 'NORDESTE');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('NORTHWEST', 'NORD-OVEST', 'СЕВЕРО-ЗАПАД', 'NOROESTE', 'NORDWEST', 'NORD-OUEST', '북서', 'KUZEYBATI', 'PÓŁNOCNY ZACHÓD', '西北', 'NOROESTE');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('SOUTHEAST', 'SUD-EST', 'ЮГО-ВОСТОК', 'SURESTE', 'SÜDOST', 'SUD-EST', '남동', 'GÜNEYDOĞU', 'POŁUDNIOWY WSCHÓD', '东南', 'SUDESTE');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('SOUTHWEST', 'SUD-OVEST', 'ЮГО-ЗАПАД', 'SUROESTE', 'SÜDWEST', 'SUD-OUEST', '남서', 'GÜNEYBATI', 'POŁUDNIOWY ZACHÓD', '西南', 'SUDOESTE');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('CoolLoad Diagram', 'Diagramma del carico frigorifero', 'Диаграмма холодильной нагрузки', 'Diagrama de carga de refrigeración', 'Kühllastdiagramm', 'Diagramme de charge frigorifique', '냉방부하 그래프', 'Soğutma yükü grafiği', 'Wykres obciążenia chłodniczego', '冷负荷图', 'Gráfico de carga de resfriamento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Load', 'Carico', 'Нагрузка', 'Carga', 'Last', 'Charge', '부하', 'Yük', 'Obciążenie', '负荷', 'Carga');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Set', 'Imposta', 'Задать', 'Aplicar', 'Übernehmen', 'Appliquer', '설정', 'Uygula', 'Ustaw', '设置', 'Aplicar');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Please enter a number.', 'Inserire un numero.', 'Введите число.', 'Introduzca un número.', 'Bitte eine Zahl eingeben.', 'Veuillez saisir un nombre.', '숫자를 입력하십시오.', 'Lütfen bir sayı girin.', 'Wprowadź liczbę.', '请输入数字。', 'Digite um número.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Please enter a number between %1 and %2.', 'Inserire un numero compreso tra %1 e %2.', 'Введите число от %1 до %2.', 'Introduzca un número entre %1 y %2.', 'Bitte eine Zahl zwischen %1 und %2 eingeben.', 'Veuillez saisir un nombre compris entre %1 et %2.', '%1에서 %2 사이의 숫자를 입력하십시오.', 'Lütfen %1 ile %2 arasında bir sayı girin.', 'Wprowadź liczbę z zakresu od %1 do %2.', '请输入 %1 到 %2 之间的数字。', 'Digite um número entre %1 e %2.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Unable to create the chart control', 'Impossibile creare il grafico', 'Не удалось создать диаграмму', 'No se pudo crear el gráfico', 'Das Diagramm konnte nicht erstellt werden', 'Impossible de créer le graphique', '그래프를 만들 수 없습니다', 'Grafik oluşturulamadı', 'Nie można utworzyć wykresu', '无法创建图表控件', 'Não foi possível criar o gráfico');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Please enter a number of 0 or more.', 'Inserire un numero pari o superiore a 0.', 'Введите число не меньше 0.', 'Introduzca un número igual o mayor que 0.', 'Bitte eine Zahl von 0 oder mehr eingeben.', 'Veuillez saisir un nombre supérieur ou égal à 0.', '0 이상의 숫자를 입력하십시오.', 'Lütfen 0 veya daha büyük bir sayı girin.', 'Wprowadź liczbę równą 0 lub większą.', '请输入不小于 0 的数字。', 'Digite um número igual ou maior que 0.');
