-- Texts of the main window, step bars, project page, file commands and settings dialogs.
-- The English key is the text exactly as the program passes it to the translation.
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('PROJECT', 'PROGETTO', 'ПРОЕКТ', 'PROYECTO', 'PROJEKT', 'PROJET', '프로젝트', 'PROJE', 'PROJEKT', '项目', 'PROJETO');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('LOAD CALCULATION', 'CALCOLO CARICHI', 'РАСЧЁТ НАГРУЗОК', 'CÁLCULO DE CARGAS', 'LASTBERECHNUNG', 'CALCUL DES CHARGES', '부하 계산', 'YÜK HESABI', 'OBLICZANIE OBCIĄŻEŃ', '负荷计算', 'CÁLCULO DE CARGA');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('A/C SELECTION', 'SELEZIONE CLIMATIZZATORI', 'ПОДБОР ОБОРУДОВАНИЯ', 'SELECCIÓN DE EQUIPOS', 'GERÄTEAUSWAHL', 'SÉLECTION DES ÉQUIPEMENTS', '공조기 선정', 'KLİMA SEÇİMİ', 'DOBÓR KLIMATYZATORÓW', '空调选型', 'SELEÇÃO DE EQUIPAMENTOS');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('PIPING DRAWING', 'DISEGNO TUBAZIONI', 'СХЕМА ТРУБОПРОВОДОВ', 'DIBUJO DE TUBERÍAS', 'ROHRLEITUNGSPLAN', 'SCHÉMA FRIGORIFIQUE', '배관도', 'BORU ÇİZİMİ', 'SCHEMAT INSTALACJI', '配管图', 'DESENHO DA TUBULAÇÃO');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('CONTROLLER', 'CONTROLLI', 'УПРАВЛЕНИЕ', 'CONTROLES', 'REGELUNG', 'COMMANDES', '컨트롤러', 'KUMANDA', 'STEROWANIE', '控制器', 'CONTROLES');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('RESULT', 'RISULTATI', 'РЕЗУЛЬТАТ', 'RESULTADO', 'ERGEBNIS', 'RÉSULTAT', '결과', 'SONUÇ', 'WYNIK', '结果', 'RESULTADO');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('NEXT', 'AVANTI', 'ДАЛЕЕ', 'SIGUIENTE', 'WEITER', 'SUIVANT', '다음', 'İLERİ', 'DALEJ', '下一步', 'PRÓXIMO');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('PREVIOUS', 'INDIETRO', 'НАЗАД', 'ANTERIOR', 'ZURÜCK', 'PRÉCÉDENT', '이전', 'GERİ', 'WSTECZ', '上一步', 'ANTERIOR');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('MAIN', 'MENU', 'МЕНЮ', 'MENÚ', 'MENÜ', 'MENU', '메뉴', 'MENÜ', 'MENU', '主菜单', 'MENU');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('HELP', 'GUIDA', 'СПРАВКА', 'AYUDA', 'HILFE', 'AIDE', '도움말', 'YARDIM', 'POMOC', '帮助', 'AJUDA');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('ECONOMICS', 'ANALISI ECONOMICA', 'ЭКОНОМИКА', 'ANÁLISIS ECONÓMICO', 'WIRTSCHAFTLICHKEIT', 'ANALYSE ÉCONOMIQUE', '경제성 분석', 'EKONOMİK ANALİZ', 'ANALIZA EKONOMICZNA', '经济分析', 'ANÁLISE ECONÔMICA');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('DATABASE', 'DATABASE', 'БАЗА ДАННЫХ', 'BASE DE DATOS', 'DATENBANK', 'BASE DE DONNÉES', '데이터베이스', 'VERİTABANI', 'BAZA DANYCH', '数据库', 'BANCO DE DADOS');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('SAVE', 'SALVA', 'СОХРАНИТЬ', 'GUARDAR', 'SPEICHERN', 'ENREGISTRER', '저장', 'KAYDET', 'ZAPISZ', '保存', 'SALVAR');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Project Information Setting', 'Dati del progetto', 'Информация о проекте', 'Datos del proyecto', 'Projektdaten', 'Informations sur le projet', '프로젝트 정보 설정', 'Proje bilgileri', 'Dane projektu', '项目信息设置', 'Dados do projeto');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Meteorological Information Setting', 'Dati meteorologici', 'Метеорологические данные', 'Datos meteorológicos', 'Wetterdaten', 'Données météorologiques', '기상 정보 설정', 'Meteorolojik bilgiler', 'Dane meteorologiczne', '气象信息设置', 'Dados meteorológicos');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Select Selection Method', 'Metodo di selezione', 'Метод подбора', 'Método de selección', 'Auswahlmethode', 'Méthode de sélection', '선정 방법 선택', 'Seçim yöntemi', 'Metoda doboru', '选择选型方式', 'Método de seleção');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Establish Project Floor', 'Definizione dei piani', 'Создание этажей', 'Definición de plantas', 'Geschosse anlegen', 'Création des étages', '층 구성', 'Katları oluştur', 'Tworzenie pięter', '建立楼层', 'Definição dos andares');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Establish Project Room', 'Definizione dei locali', 'Создание помещений', 'Definición de locales', 'Räume anlegen', 'Création des locaux', '실 구성', 'Odaları oluştur', 'Tworzenie pomieszczeń', '建立房间', 'Definição dos ambientes');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Room Load Calculation', 'Calcolo dei carichi del locale', 'Расчёт нагрузок помещения', 'Cálculo de cargas del local', 'Raumlastberechnung', 'Calcul des charges du local', '실 부하 계산', 'Oda yük hesabı', 'Obliczanie obciążeń pomieszczenia', '房间负荷计算', 'Cálculo de carga do ambiente');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('IU Selection', 'Selezione unità interne', 'Подбор внутренних блоков', 'Selección de unidades interiores', 'Innengeräteauswahl', 'Sélection des unités intérieures', '실내기 선정', 'İç ünite seçimi', 'Dobór jednostek wewnętrznych', '室内机选型', 'Seleção de unidades internas');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('IU Grouping', 'Raggruppamento unità interne', 'Группировка внутренних блоков', 'Agrupación de unidades interiores', 'Gruppierung der Innengeräte', 'Regroupement des unités intérieures', '실내기 그룹 설정', 'İç ünite gruplama', 'Grupowanie jednostek wewnętrznych', '室内机分组', 'Agrupamento de unidades internas');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('OutDoor Unit', 'Unità esterna', 'Наружный блок', 'Unidad exterior', 'Außengerät', 'Unité extérieure', '실외기', 'Dış ünite', 'Jednostka zewnętrzna', '室外机', 'Unidade externa');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Refrigerant Piping Drawing', 'Disegno tubazioni frigorifere', 'Схема холодильных трубопроводов', 'Dibujo de tuberías frigoríficas', 'Kältemittelleitungsplan', 'Schéma du réseau frigorifique', '냉매 배관도', 'Soğutucu akışkan boru çizimi', 'Schemat instalacji chłodniczej', '冷媒配管图', 'Desenho da tubulação frigorífica');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Piping Calculation', 'Calcolo tubazioni', 'Расчёт трубопроводов', 'Cálculo de tuberías', 'Rohrleitungsberechnung', 'Calcul des tuyauteries', '배관 계산', 'Boru hesabı', 'Obliczenia instalacji', '配管计算', 'Cálculo da tubulação');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Piping Drawing Print', 'Stampa disegno tubazioni', 'Печать схемы трубопроводов', 'Imprimir dibujo de tuberías', 'Rohrleitungsplan drucken', 'Impression du schéma frigorifique', '배관도 인쇄', 'Boru çizimini yazdır', 'Drukowanie schematu instalacji', '打印配管图', 'Imprimir desenho da tubulação');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Controller Selection', 'Selezione comandi', 'Подбор пультов управления', 'Selección de controles', 'Auswahl der Regelgeräte', 'Sélection des commandes', '컨트롤러 선정', 'Kumanda seçimi', 'Dobór sterowników', '控制器选型', 'Seleção de controles');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Control System Stat', 'Riepilogo sistema di controllo', 'Сводка по системе управления', 'Resumen del sistema de control', 'Übersicht Regelungssystem', 'Bilan du système de commande', '제어 시스템 집계', 'Kontrol sistemi özeti', 'Zestawienie systemu sterowania', '控制系统统计', 'Resumo do sistema de controle');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Electrical Drawing', 'Schema elettrico', 'Электрическая схема', 'Esquema eléctrico', 'Elektroschaltplan', 'Schéma électrique', '전기 배선도', 'Elektrik şeması', 'Schemat elektryczny', '电气接线图', 'Diagrama elétrico');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Haven''t finished load calculation,Floor quantity less than 1', 'Calcolo dei carichi non completato: il numero di piani è inferiore a 1', 'Расчёт нагрузок не завершён: количество этажей меньше 1', 'Cálculo de cargas sin terminar: el número de plantas es menor que 1', 'Lastberechnung nicht abgeschlossen: weniger als 1 Geschoss vorhanden', 'Calcul des charges non terminé : le nombre d''étages est inférieur à 1', '부하 계산이 완료되지 않았습니다. 층 수가 1보다 적습니다', 'Yük hesabı tamamlanmadı: kat sayısı 1''den az', 'Obliczanie obciążeń nie zostało ukończone: liczba pięter jest mniejsza niż 1', '负荷计算未完成，楼层数量少于1', 'Cálculo de carga não concluído: o número de andares é menor que 1');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Load haven''t been calculated', 'carico non calcolato', 'нагрузка не рассчитана', 'carga no calculada', 'Last wurde nicht berechnet', 'charge non calculée', '부하가 계산되지 않았습니다', 'yükü hesaplanmadı', 'obciążenie nie zostało obliczone', '负荷尚未计算', 'carga não calculada');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Equipment haven''t been selected fully', 'La selezione delle apparecchiature non è completa', 'Подбор оборудования не завершён', 'La selección de equipos no está completa', 'Die Geräteauswahl ist unvollständig', 'La sélection des équipements est incomplète', '장비 선정이 완료되지 않았습니다', 'Cihaz seçimi tamamlanmadı', 'Dobór urządzeń nie jest kompletny', '设备尚未全部选型', 'A seleção de equipamentos não está completa');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Equipment selection exceed the Load calculation.continue?cancel?', 'La selezione delle apparecchiature non corrisponde al calcolo dei carichi. Continuare?', 'Подобранное оборудование не соответствует расчётной нагрузке. Продолжить?', 'La selección de equipos no se ajusta al cálculo de cargas. ¿Continuar?', 'Die Geräteauswahl weicht von der Lastberechnung ab. Fortfahren?', 'La sélection des équipements ne correspond pas au calcul des charges. Continuer ?', '장비 선정이 부하 계산 범위를 벗어납니다. 계속하시겠습니까?', 'Cihaz seçimi yük hesabıyla uyuşmuyor. Devam edilsin mi?', 'Dobór urządzeń nie odpowiada obliczonym obciążeniom. Kontynuować?', '设备选型与负荷计算不符，是否继续？', 'A seleção de equipamentos não corresponde ao cálculo de carga. Continuar?');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Pls check drawing page.', 'Controllare la pagina del disegno.', 'Проверьте страницу схемы.', 'Revise la página de dibujo.', 'Bitte die Zeichnungsseite prüfen.', 'Veuillez vérifier la page du schéma.', '도면 페이지를 확인하십시오.', 'Lütfen çizim sayfasını kontrol edin.', 'Sprawdź stronę rysunku.', '请检查绘图页面。', 'Verifique a página de desenho.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Save and exit?', 'Salvare e uscire?', 'Сохранить и выйти?', '¿Guardar y salir?', 'Speichern und beenden?', 'Enregistrer et quitter ?', '저장하고 종료하시겠습니까?', 'Kaydedip çıkılsın mı?', 'Zapisać i zakończyć?', '保存并退出？', 'Salvar e sair?');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Current project will be covered,OK?', 'Il progetto corrente verrà sostituito. Continuare?', 'Текущий проект будет заменён. Продолжить?', 'Se reemplazará el proyecto actual. ¿Continuar?', 'Das aktuelle Projekt wird ersetzt. Fortfahren?', 'Le projet en cours sera remplacé. Continuer ?', '현재 프로젝트를 덮어씁니다. 계속하시겠습니까?', 'Geçerli projenin üzerine yazılacak. Devam edilsin mi?', 'Bieżący projekt zostanie zastąpiony. Kontynuować?', '当前项目将被覆盖，确定吗？', 'O projeto atual será substituído. Continuar?');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('New Project', 'Nuovo progetto', 'Новый проект', 'Nuevo proyecto', 'Neues Projekt', 'Nouveau projet', '새 프로젝트', 'Yeni proje', 'Nowy projekt', '新建项目', 'Novo projeto');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Open Project', 'Apri progetto', 'Открыть проект', 'Abrir proyecto', 'Projekt öffnen', 'Ouvrir un projet', '프로젝트 열기', 'Proje aç', 'Otwórz projekt', '打开项目', 'Abrir projeto');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Save Project', 'Salva progetto', 'Сохранить проект', 'Guardar proyecto', 'Projekt speichern', 'Enregistrer le projet', '프로젝트 저장', 'Projeyi kaydet', 'Zapisz projekt', '保存项目', 'Salvar projeto');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Save As', 'Salva con nome', 'Сохранить как', 'Guardar como', 'Speichern unter', 'Enregistrer sous', '다른 이름으로 저장', 'Farklı kaydet', 'Zapisz jako', '另存为', 'Salvar como');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Save Auto', 'Salvataggio automatico', 'Автосохранение', 'Guardado automático', 'Automatisch speichern', 'Enregistrement automatique', '자동 저장', 'Otomatik kaydet', 'Zapis automatyczny', '自动保存', 'Salvamento automático');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Save Manual', 'Salvataggio manuale', 'Сохранение вручную', 'Guardado manual', 'Manuell speichern', 'Enregistrement manuel', '수동 저장', 'Elle kaydet', 'Zapis ręczny', '手动保存', 'Salvamento manual');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Unit selection', 'Unità di misura', 'Единицы измерения', 'Unidades de medida', 'Maßeinheiten', 'Unités de mesure', '단위 설정', 'Birim seçimi', 'Jednostki miary', '单位设置', 'Unidades de medida');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Modify database', 'Modifica database', 'Изменить базу данных', 'Modificar base de datos', 'Datenbank bearbeiten', 'Modifier la base de données', '데이터베이스 수정', 'Veritabanını düzenle', 'Edytuj bazę danych', '修改数据库', 'Modificar banco de dados');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Close', 'Chiudi', 'Закрыть', 'Cerrar', 'Schließen', 'Fermer', '닫기', 'Kapat', 'Zamknij', '关闭', 'Fechar');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('No corresponding HELP file', 'File della guida non disponibile', 'Соответствующий файл справки не найден', 'No existe el archivo de ayuda correspondiente', 'Keine passende Hilfedatei vorhanden', 'Aucun fichier d''aide correspondant', '해당 도움말 파일이 없습니다', 'İlgili yardım dosyası bulunamadı', 'Brak odpowiedniego pliku pomocy', '没有对应的帮助文件', 'Arquivo de ajuda correspondente não encontrado');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('About', 'Informazioni', 'О программе', 'Acerca de', 'Über', 'À propos', '정보', 'Hakkında', 'O programie', '关于', 'Sobre');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Project info', 'Dati del progetto', 'Сведения о проекте', 'Datos del proyecto', 'Projektangaben', 'Informations du projet', '프로젝트 정보', 'Proje bilgileri', 'Informacje o projekcie', '项目信息', 'Informações do projeto');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Project Name:', 'Nome del progetto:', 'Название проекта:', 'Nombre del proyecto:', 'Projektname:', 'Nom du projet :', '프로젝트명:', 'Proje adı:', 'Nazwa projektu:', '项目名称：', 'Nome do projeto:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Nation:', 'Nazione:', 'Страна:', 'País:', 'Land:', 'Pays :', '국가:', 'Ülke:', 'Kraj:', '国家：', 'País:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Location:', 'Località:', 'Город:', 'Ciudad:', 'Ort:', 'Ville :', '도시:', 'Şehir:', 'Miejscowość:', '城市：', 'Cidade:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Address:', 'Indirizzo:', 'Адрес:', 'Dirección:', 'Adresse:', 'Adresse :', '주소:', 'Adres:', 'Adres:', '地址：', 'Endereço:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Name:', 'Nome:', 'Имя:', 'Nombre:', 'Name:', 'Nom :', '이름:', 'Ad Soyad:', 'Imię i nazwisko:', '姓名：', 'Nome:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Job Title:', 'Qualifica:', 'Должность:', 'Cargo:', 'Funktion:', 'Fonction :', '직위:', 'Unvan:', 'Stanowisko:', '职务：', 'Cargo:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Label:', 'Etichetta:', 'Метка:', 'Etiqueta:', 'Bezeichnung:', 'Libellé :', '라벨:', 'Etiket:', 'Etykieta:', '标签：', 'Rótulo:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Meteorologic data', 'Dati meteorologici', 'Метеоданные', 'Datos meteorológicos', 'Wetterdaten', 'Données météorologiques', '기상 데이터', 'Meteorolojik veriler', 'Dane meteorologiczne', '气象数据', 'Dados meteorológicos');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Outdoor barometric pressure in summer(Pa):', 'Pressione barometrica esterna estiva (Pa):', 'Барометрическое давление наружного воздуха летом (Па):', 'Presión barométrica exterior en verano (Pa):', 'Äußerer Luftdruck im Sommer (Pa):', 'Pression barométrique extérieure en été (Pa) :', '하계 외기 대기압(Pa):', 'Yaz dış hava basıncı (Pa):', 'Zewnętrzne ciśnienie barometryczne latem (Pa):', '夏季室外大气压力(Pa)：', 'Pressão barométrica externa no verão (Pa):');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Outdoor mean air velocity in summer(m/s):', 'Velocità media dell''aria esterna in estate (m/s):', 'Средняя скорость наружного воздуха летом (м/с):', 'Velocidad media del aire exterior en verano (m/s):', 'Mittlere Windgeschwindigkeit im Sommer (m/s):', 'Vitesse moyenne de l''air extérieur en été (m/s) :', '하계 외기 평균 풍속(m/s):', 'Yaz ortalama dış hava hızı (m/s):', 'Średnia prędkość powietrza zewnętrznego latem (m/s):', '夏季室外平均风速(m/s)：', 'Velocidade média do ar externo no verão (m/s):');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('LONGITUDE', 'LONGITUDINE', 'ДОЛГОТА', 'LONGITUD', 'LÄNGENGRAD', 'LONGITUDE', '경도', 'BOYLAM', 'DŁUGOŚĆ GEOGRAFICZNA', '经度', 'LONGITUDE');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('LATITUDE', 'LATITUDINE', 'ШИРОТА', 'LATITUD', 'BREITENGRAD', 'LATITUDE', '위도', 'ENLEM', 'SZEROKOŚĆ GEOGRAFICZNA', '纬度', 'LATITUDE');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Summer OutDoor Dry-bulb:', 'Temperatura esterna estiva a bulbo secco:', 'Температура наружного воздуха летом (сухой термометр):', 'Temperatura exterior de bulbo seco en verano:', 'Außen-Trockenkugeltemperatur Sommer:', 'Température sèche extérieure en été :', '하계 외기 건구온도:', 'Yaz dış hava kuru termometre sıcaklığı:', 'Temperatura zewnętrzna latem (termometr suchy):', '夏季室外干球温度：', 'Temperatura externa de bulbo seco no verão:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Summer OutDoor Wet-bulb:', 'Temperatura esterna estiva a bulbo umido:', 'Температура наружного воздуха летом (мокрый термометр):', 'Temperatura exterior de bulbo húmedo en verano:', 'Außen-Feuchtkugeltemperatur Sommer:', 'Température humide extérieure en été :', '하계 외기 습구온도:', 'Yaz dış hava yaş termometre sıcaklığı:', 'Temperatura zewnętrzna latem (termometr mokry):', '夏季室外湿球温度：', 'Temperatura externa de bulbo úmido no verão:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Winter OutDoor Dry-bulb:', 'Temperatura esterna invernale a bulbo secco:', 'Температура наружного воздуха зимой (сухой термометр):', 'Temperatura exterior de bulbo seco en invierno:', 'Außen-Trockenkugeltemperatur Winter:', 'Température sèche extérieure en hiver :', '동계 외기 건구온도:', 'Kış dış hava kuru termometre sıcaklığı:', 'Temperatura zewnętrzna zimą (termometr suchy):', '冬季室外干球温度：', 'Temperatura externa de bulbo seco no inverno:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Winter OutDoor Wet-bulb:', 'Temperatura esterna invernale a bulbo umido:', 'Температура наружного воздуха зимой (мокрый термометр):', 'Temperatura exterior de bulbo húmedo en invierno:', 'Außen-Feuchtkugeltemperatur Winter:', 'Température humide extérieure en hiver :', '동계 외기 습구온도:', 'Kış dış hava yaş termometre sıcaklığı:', 'Temperatura zewnętrzna zimą (termometr mokry):', '冬季室外湿球温度：', 'Temperatura externa de bulbo úmido no inverno:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('degree Celsius', 'gradi Celsius', 'градусы Цельсия', 'grados Celsius', 'Grad Celsius', 'degrés Celsius', '섭씨', 'Santigrat derece', 'stopnie Celsjusza', '摄氏度', 'graus Celsius');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('degree Fahrenheit', 'gradi Fahrenheit', 'градусы Фаренгейта', 'grados Fahrenheit', 'Grad Fahrenheit', 'degrés Fahrenheit', '화씨', 'Fahrenhayt derece', 'stopnie Fahrenheita', '华氏度', 'graus Fahrenheit');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Cool Temperature', 'Temperatura di raffrescamento', 'Температура охлаждения', 'Temperatura de refrigeración', 'Kühltemperatur', 'Température de refroidissement', '냉방 온도', 'Soğutma sıcaklığı', 'Temperatura chłodzenia', '制冷温度', 'Temperatura de resfriamento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Heat Temperature', 'Temperatura di riscaldamento', 'Температура обогрева', 'Temperatura de calefacción', 'Heiztemperatur', 'Température de chauffage', '난방 온도', 'Isıtma sıcaklığı', 'Temperatura ogrzewania', '制热温度', 'Temperatura de aquecimento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Selection Method', 'Metodo di selezione', 'Метод подбора', 'Método de selección', 'Auswahlmethode', 'Méthode de sélection', '선정 방법', 'Seçim yöntemi', 'Metoda doboru', '选型方式', 'Método de seleção');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Drawing according to Load and Selection', 'Disegno in base a calcolo carichi e selezione', 'Схема по расчёту нагрузок и подбору', 'Dibujo según cálculo de cargas y selección', 'Zeichnen nach Lastberechnung und Auswahl', 'Schéma d''après le calcul des charges et la sélection', '부하 계산 및 선정에 따른 도면 작성', 'Yük hesabı ve seçime göre çizim', 'Rysunek na podstawie obliczeń obciążeń i doboru', '按负荷计算和选型绘图', 'Desenho conforme cálculo de carga e seleção');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Drawing Directly', 'Disegno diretto', 'Прямое построение схемы', 'Dibujo directo', 'Direkt zeichnen', 'Schéma direct', '직접 도면 작성', 'Doğrudan çizim', 'Rysowanie bezpośrednie', '直接绘图', 'Desenho direto');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Calculation Method', 'Metodo di calcolo', 'Метод расчёта', 'Método de cálculo', 'Berechnungsmethode', 'Méthode de calcul', '계산 방법', 'Hesaplama yöntemi', 'Metoda obliczeń', '计算方式', 'Método de cálculo');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Detailed Calculation', 'Calcolo dettagliato', 'Подробный расчёт', 'Cálculo detallado', 'Detaillierte Berechnung', 'Calcul détaillé', '상세 계산', 'Ayrıntılı hesap', 'Obliczenia szczegółowe', '详细计算', 'Cálculo detalhado');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Rough Calculation by estimate', 'Calcolo approssimato per stima', 'Приближённый расчёт по удельным показателям', 'Cálculo aproximado por estimación', 'Überschlägige Berechnung nach Kennwerten', 'Calcul approché par ratios', '개략 계산(추정)', 'Tahmini yaklaşık hesap', 'Obliczenia przybliżone na podstawie wskaźników', '按指标估算', 'Cálculo aproximado por estimativa');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Summer temperatures exceed 46 degrees.', 'La temperatura estiva supera i 46 gradi.', 'Летняя температура превышает 46 градусов.', 'La temperatura de verano supera los 46 grados.', 'Die Sommertemperatur übersteigt 46 Grad.', 'La température estivale dépasse 46 degrés.', '하계 온도가 46도를 초과합니다.', 'Yaz sıcaklığı 46 dereceyi aşıyor.', 'Temperatura letnia przekracza 46 stopni.', '夏季温度超过46度。', 'A temperatura de verão excede 46 graus.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('datafile', 'File dati', 'Файл данных', 'Archivo de datos', 'Datendatei', 'Fichier de données', '데이터 파일', 'Veri dosyası', 'Plik danych', '数据文件', 'Arquivo de dados');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('DataFile', 'File dati', 'Файл данных', 'Archivo de datos', 'Datendatei', 'Fichier de données', '데이터 파일', 'Veri dosyası', 'Plik danych', '数据文件', 'Arquivo de dados');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Data File', 'File dati', 'Файл данных', 'Archivo de datos', 'Datendatei', 'Fichier de données', '데이터 파일', 'Veri dosyası', 'Plik danych', '数据文件', 'Arquivo de dados');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('This file have been existed,Cover?', 'Il file esiste già. Sovrascriverlo?', 'Файл уже существует. Перезаписать?', 'El archivo ya existe. ¿Sobrescribirlo?', 'Die Datei existiert bereits. Überschreiben?', 'Le fichier existe déjà. Le remplacer ?', '파일이 이미 있습니다. 덮어쓰시겠습니까?', 'Dosya zaten var. Üzerine yazılsın mı?', 'Plik już istnieje. Zastąpić?', '文件已存在，是否覆盖？', 'O arquivo já existe. Substituir?');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('The current project have''t been saved,save?', 'Il progetto corrente non è stato salvato. Salvarlo?', 'Текущий проект не сохранён. Сохранить?', 'El proyecto actual no se ha guardado. ¿Guardarlo?', 'Das aktuelle Projekt wurde nicht gespeichert. Speichern?', 'Le projet en cours n''a pas été enregistré. L''enregistrer ?', '현재 프로젝트가 저장되지 않았습니다. 저장하시겠습니까?', 'Geçerli proje kaydedilmedi. Kaydedilsin mi?', 'Bieżący projekt nie został zapisany. Zapisać?', '当前项目尚未保存，是否保存？', 'O projeto atual não foi salvo. Salvar?');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Save Set', 'Impostazioni di salvataggio', 'Настройки сохранения', 'Configuración de guardado', 'Speichereinstellungen', 'Paramètres d''enregistrement', '저장 설정', 'Kaydetme ayarları', 'Ustawienia zapisu', '保存设置', 'Configurações de salvamento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Save each(min)', 'Salva ogni (min)', 'Сохранять каждые (мин)', 'Guardar cada (min)', 'Speichern alle (min)', 'Enregistrer toutes les (min)', '저장 간격(분)', 'Kaydetme aralığı (dk)', 'Zapisuj co (min)', '保存间隔(分钟)', 'Salvar a cada (min)');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Unit Set', 'Impostazione unità', 'Настройка единиц', 'Configuración de unidades', 'Einheiten festlegen', 'Paramètres des unités', '단위 설정', 'Birim ayarları', 'Ustawienia jednostek', '单位设置', 'Configuração de unidades');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Load Unit', 'Unità di carico', 'Единицы нагрузки', 'Unidad de carga', 'Lasteinheit', 'Unité de charge', '부하 단위', 'Yük birimi', 'Jednostka obciążenia', '负荷单位', 'Unidade de carga');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Length Unit', 'Unità di lunghezza', 'Единицы длины', 'Unidad de longitud', 'Längeneinheit', 'Unité de longueur', '길이 단위', 'Uzunluk birimi', 'Jednostka długości', '长度单位', 'Unidade de comprimento');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Output price', 'Mostra prezzi', 'Выводить цены', 'Mostrar precios', 'Preise ausgeben', 'Afficher les prix', '가격 출력', 'Fiyatları göster', 'Pokaż ceny', '输出价格', 'Exibir preços');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('m', 'm', 'м', 'm', 'm', 'm', 'm', 'm', 'm', 'm', 'm');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('ft', 'ft', 'фут', 'ft', 'ft', 'ft', 'ft', 'ft', 'ft', 'ft', 'ft');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('YES', 'SÌ', 'ДА', 'SÍ', 'JA', 'OUI', '예', 'EVET', 'TAK', '是', 'SIM');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('NO', 'NO', 'НЕТ', 'NO', 'NEIN', 'NON', '아니요', 'HAYIR', 'NIE', '否', 'NÃO');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Congratulations!', 'Congratulazioni!', 'Поздравляем!', '¡Enhorabuena!', 'Herzlichen Glückwunsch!', 'Félicitations !', '축하합니다!', 'Tebrikler!', 'Gratulacje!', '恭喜！', 'Parabéns!');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('You have successfully completed a air conditioning system selection.', 'La selezione dell''impianto di climatizzazione è stata completata con successo.', 'Подбор системы кондиционирования успешно завершён.', 'Ha completado correctamente la selección del sistema de climatización.', 'Sie haben die Auswahl der Klimaanlage erfolgreich abgeschlossen.', 'Vous avez terminé avec succès la sélection du système de climatisation.', '공조 시스템 선정을 성공적으로 완료했습니다.', 'Klima sistemi seçimini başarıyla tamamladınız.', 'Dobór systemu klimatyzacji został pomyślnie zakończony.', '您已成功完成空调系统选型。', 'Você concluiu com sucesso a seleção do sistema de ar condicionado.');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('PRINT', 'STAMPA', 'ПЕЧАТЬ', 'IMPRIMIR', 'DRUCKEN', 'IMPRIMER', '인쇄', 'YAZDIR', 'DRUKUJ', '打印', 'IMPRIMIR');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('BACK TO START', 'TORNA ALL''INIZIO', 'В НАЧАЛО', 'VOLVER AL INICIO', 'ZUM START', 'RETOUR AU DÉBUT', '처음으로', 'BAŞA DÖN', 'POWRÓT DO STARTU', '返回开始', 'VOLTAR AO INÍCIO');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('The project could not be saved to this file:', 'Impossibile salvare il progetto in questo file:', 'Не удалось сохранить проект в этот файл:', 'No se pudo guardar el proyecto en este archivo:', 'Das Projekt konnte nicht in diese Datei gespeichert werden:', 'Impossible d''enregistrer le projet dans ce fichier :', '프로젝트를 이 파일에 저장할 수 없습니다:', 'Proje bu dosyaya kaydedilemedi:', 'Nie można zapisać projektu w tym pliku:', '无法将项目保存到此文件：', 'Não foi possível salvar o projeto neste arquivo:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Your edited copy of the catalogue is in use', 'È in uso la tua copia modificata del catalogo', 'Используется ваша изменённая копия каталога', 'Se está usando su copia modificada del catálogo', 'Ihre bearbeitete Kopie des Katalogs ist in Gebrauch', 'Votre copie modifiée du catalogue est utilisée', '편집한 카탈로그 사본을 사용 중입니다', 'Kataloğun düzenlenmiş kopyanız kullanılıyor', 'Używana jest Twoja zmieniona kopia katalogu', '正在使用您修改过的目录副本', 'Sua cópia editada do catálogo está em uso');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Use the shipped catalogue', 'Usa il catalogo originale', 'Использовать исходный каталог', 'Usar el catálogo original', 'Originalkatalog verwenden', 'Utiliser le catalogue d''origine', '기본 카탈로그 사용', 'Orijinal kataloğu kullan', 'Użyj oryginalnego katalogu', '使用原始目录', 'Usar o catálogo original');
