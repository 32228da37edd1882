-- Texts of the shared dialogs and window bases.
INSERT INTO "_TRANSLATE" ("English", "Italian", "Russian", "Spanish", "German", "French", "Korean", "Turkish", "Polish", "Chinese", "Portuguese") VALUES
  ('Place Input Name:', 'Inserire il nome:', 'Введите имя:', 'Introduzca el nombre:', 'Namen eingeben:', 'Saisissez le nom :', '이름을 입력하십시오:', 'Adı girin:', 'Wprowadź nazwę:', '请输入名称：', 'Introduza o nome:'),
  ('OK', 'OK', 'ОК', 'Aceptar', 'OK', 'OK', '확인', 'Tamam', 'OK', '确定', 'OK'),
  ('Cancel', 'Annulla', 'Отмена', 'Cancelar', 'Abbrechen', 'Annuler', '취소', 'İptal', 'Anuluj', '取消', 'Cancelar');
