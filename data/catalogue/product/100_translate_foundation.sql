-- Texts of the catalogue access, messages, units and shared helpers.
-- The English key is the text exactly as the program passes it to the translation.
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Warning', 'Attenzione', 'Предупреждение', 'Advertencia', 'Warnung', 'Avertissement', '경고', 'Uyarı', 'Ostrzeżenie', '警告', 'Atenção');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Notice', 'Avviso', 'Уведомление', 'Aviso', 'Hinweis', 'Avis', '알림', 'Bilgi', 'Uwaga', '提示', 'Aviso');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('OK', 'OK', 'ОК', 'Aceptar', 'OK', 'OK', '확인', 'Tamam', 'OK', '确定', 'OK');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Cancel', 'Annulla', 'Отмена', 'Cancelar', 'Abbrechen', 'Annuler', '취소', 'İptal', 'Anuluj', '取消', 'Cancelar');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Yes', 'Sì', 'Да', 'Sí', 'Ja', 'Oui', '예', 'Evet', 'Tak', '是', 'Sim');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('No', 'No', 'Нет', 'No', 'Nein', 'Non', '아니요', 'Hayır', 'Nie', '否', 'Não');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Database Find error!', 'Errore di consultazione del database!', 'Ошибка выборки из базы данных!', '¡Error de consulta en la base de datos!', 'Fehler beim Lesen aus der Datenbank!', 'Erreur de lecture de la base de données !', '데이터베이스 조회 오류!', 'Veritabanı sorgu hatası!', 'Błąd odczytu z bazy danych!', '数据库查询错误！', 'Erro de consulta ao banco de dados!');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Database search Error', 'Errore di ricerca nel database', 'Ошибка поиска в базе данных', 'Error de búsqueda en la base de datos', 'Fehler bei der Datenbanksuche', 'Erreur de recherche dans la base de données', '데이터베이스 검색 오류', 'Veritabanı arama hatası', 'Błąd wyszukiwania w bazie danych', '数据库搜索错误', 'Erro de pesquisa no banco de dados');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Database link error!', 'Errore di connessione al database!', 'Ошибка подключения к базе данных!', '¡Error de conexión con la base de datos!', 'Fehler bei der Datenbankverbindung!', 'Erreur de connexion à la base de données !', '데이터베이스 연결 오류!', 'Veritabanı bağlantı hatası!', 'Błąd połączenia z bazą danych!', '数据库连接错误！', 'Erro de conexão com o banco de dados!');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Pls input password', 'Inserire la password', 'Введите пароль', 'Introduzca la contraseña', 'Bitte Passwort eingeben', 'Veuillez saisir le mot de passe', '비밀번호를 입력하십시오', 'Lütfen şifreyi girin', 'Wprowadź hasło', '请输入密码', 'Digite a senha');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Password incorrect', 'Password errata', 'Неверный пароль', 'Contraseña incorrecta', 'Falsches Passwort', 'Mot de passe incorrect', '비밀번호가 올바르지 않습니다', 'Şifre yanlış', 'Nieprawidłowe hasło', '密码错误', 'Senha incorreta');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Database', 'Database', 'База данных', 'Base de datos', 'Datenbank', 'Base de données', '데이터베이스', 'Veritabanı', 'Baza danych', '数据库', 'Banco de dados');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Outdoor Units', 'Unità esterne', 'Наружные блоки', 'Unidades exteriores', 'Außengeräte', 'Unités extérieures', '실외기', 'Dış üniteler', 'Jednostki zewnętrzne', '室外机', 'Unidades externas');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Indoor Units', 'Unità interne', 'Внутренние блоки', 'Unidades interiores', 'Innengeräte', 'Unités intérieures', '실내기', 'İç üniteler', 'Jednostki wewnętrzne', '室内机', 'Unidades internas');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Outdoor Unit', 'Unità esterna', 'Наружный блок', 'Unidad exterior', 'Außengerät', 'Unité extérieure', '실외기', 'Dış ünite', 'Jednostka zewnętrzna', '室外机', 'Unidade externa');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Indoor Unit', 'Unità interna', 'Внутренний блок', 'Unidad interior', 'Innengerät', 'Unité intérieure', '실내기', 'İç ünite', 'Jednostka wewnętrzna', '室内机', 'Unidade interna');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Add', 'Aggiungi', 'Добавить', 'Añadir', 'Hinzufügen', 'Ajouter', '추가', 'Ekle', 'Dodaj', '添加', 'Adicionar');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Delete', 'Elimina', 'Удалить', 'Eliminar', 'Löschen', 'Supprimer', '삭제', 'Sil', 'Usuń', '删除', 'Excluir');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('LANGUAGE', 'LINGUA', 'ЯЗЫК', 'IDIOMA', 'SPRACHE', 'LANGUE', '언어', 'DİL', 'JĘZYK', '语言', 'IDIOMA');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Select Language', 'Seleziona lingua', 'Выбор языка', 'Seleccionar idioma', 'Sprache auswählen', 'Choisir la langue', '언어 선택', 'Dil seçin', 'Wybierz język', '选择语言', 'Selecionar idioma');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Place Input Name:', 'Inserire il nome:', 'Введите имя:', 'Introduzca el nombre:', 'Namen eingeben:', 'Saisissez le nom :', '이름을 입력하십시오:', 'Adı girin:', 'Wprowadź nazwę:', '请输入名称：', 'Digite o nome:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('No printer found!', 'Nessuna stampante trovata!', 'Принтер не найден!', '¡No se encontró ninguna impresora!', 'Kein Drucker gefunden!', 'Aucune imprimante trouvée !', '프린터를 찾을 수 없습니다!', 'Yazıcı bulunamadı!', 'Nie znaleziono drukarki!', '未找到打印机！', 'Nenhuma impressora encontrada!');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('File open failed', 'Impossibile aprire il file', 'Не удалось открыть файл', 'No se pudo abrir el archivo', 'Die Datei konnte nicht geöffnet werden', 'Échec de l''ouverture du fichier', '파일을 열 수 없습니다', 'Dosya açılamadı', 'Nie można otworzyć pliku', '文件打开失败', 'Falha ao abrir o arquivo');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Data file Version Incorrect', 'Versione del file dati non corretta', 'Неверная версия файла данных', 'Versión del archivo de datos incorrecta', 'Falsche Version der Datendatei', 'Version du fichier de données incorrecte', '데이터 파일 버전이 올바르지 않습니다', 'Veri dosyası sürümü hatalı', 'Nieprawidłowa wersja pliku danych', '数据文件版本不正确', 'Versão do arquivo de dados incorreta');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Floor', 'Piano', 'Этаж', 'Planta', 'Geschoss', 'Étage', '층', 'Kat', 'Piętro', '楼层', 'Andar');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Room', 'Locale', 'Помещение', 'Local', 'Raum', 'Local', '실', 'Oda', 'Pomieszczenie', '房间', 'Ambiente');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('The equipment of this room will be deleted,Confirm?', 'Le apparecchiature di questo locale verranno eliminate. Confermare?', 'Оборудование этого помещения будет удалено. Подтвердить?', 'Se eliminarán los equipos de este local. ¿Confirmar?', 'Die Geräte dieses Raums werden gelöscht. Bestätigen?', 'Les équipements de ce local seront supprimés. Confirmer ?', '이 실의 장비가 삭제됩니다. 확인하시겠습니까?', 'Bu odanın cihazları silinecek. Onaylıyor musunuz?', 'Urządzenia tego pomieszczenia zostaną usunięte. Potwierdzić?', '该房间的设备将被删除，确认吗？', 'Os equipamentos deste ambiente serão excluídos. Confirmar?');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('No find fit model:', 'Nessun modello adatto trovato:', 'Не найдена подходящая модель:', 'No se encontró un modelo adecuado:', 'Kein passendes Modell gefunden:', 'Aucun modèle adapté trouvé :', '적합한 모델을 찾을 수 없습니다:', 'Uygun model bulunamadı:', 'Nie znaleziono odpowiedniego modelu:', '未找到合适的型号：', 'Nenhum modelo adequado encontrado:');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Btu/h', 'Btu/h', 'БТЕ/ч', 'Btu/h', 'Btu/h', 'Btu/h', 'Btu/h', 'Btu/h', 'Btu/h', 'Btu/h', 'Btu/h');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('kcal/h', 'kcal/h', 'ккал/ч', 'kcal/h', 'kcal/h', 'kcal/h', 'kcal/h', 'kcal/h', 'kcal/h', 'kcal/h', 'kcal/h');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Inch', 'Pollici', 'Дюймы', 'Pulgadas', 'Zoll', 'Pouces', '인치', 'İnç', 'Cale', '英寸', 'Polegadas');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Error loading bitmap!', 'Errore durante il caricamento dell''immagine!', 'Ошибка загрузки изображения!', '¡Error al cargar la imagen!', 'Fehler beim Laden des Bildes!', 'Erreur lors du chargement de l''image !', '이미지를 불러오는 중 오류가 발생했습니다!', 'Görüntü yüklenirken hata oluştu!', 'Błąd wczytywania obrazu!', '加载图片出错！', 'Erro ao carregar a imagem!');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('inch', 'pollici', 'дюймы', 'pulgadas', 'Zoll', 'pouces', '인치', 'inç', 'cale', '英寸', 'polegadas');
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Please enter a whole number between %1 and %2.', 'Inserire un numero intero compreso tra %1 e %2.', 'Введите целое число от %1 до %2.', 'Introduzca un número entero entre %1 y %2.', 'Bitte eine ganze Zahl zwischen %1 und %2 eingeben.', 'Veuillez saisir un nombre entier compris entre %1 et %2.', '%1에서 %2 사이의 정수를 입력하십시오.', 'Lütfen %1 ile %2 arasında bir tam sayı girin.', 'Wprowadź liczbę całkowitą z zakresu od %1 do %2.', '请输入 %1 到 %2 之间的整数。', 'Digite um número inteiro entre %1 e %2.');
