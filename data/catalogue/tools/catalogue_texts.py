"""Translations of the catalogue's own texts: nations, cities, room functions, product names,
the parts of series column names, controller names and notes.

Each entry is 'Italian|Russian|Spanish|German|French|Korean|Turkish|Polish|Chinese|Portuguese';
an empty field keeps the English text.
"""

LANGUAGES = ['Italian', 'Russian', 'Spanish', 'German', 'French', 'Korean', 'Turkish', 'Polish', 'Chinese',
             'Portuguese']

# Language -> (project name, nation, city) of a new project.
DEFAULT_PROJECT = {
    'English': ('New Project', 'China', 'GuangZhou'),
    'Italian': ('Nuovo progetto', 'Italy', 'Rome'),
    'Russian': ('Новый проект', 'Russia', 'Moscow'),
    'Spanish': ('Nuevo proyecto', 'Spain', 'Madrid'),
    'German': ('Neues Projekt', 'Germany', 'Berlin'),
    'French': ('Nouveau projet', 'France', 'Paris'),
    'Korean': ('새 프로젝트', 'Korea', 'Seoul'),
    'Turkish': ('Yeni proje', 'Turkey', 'Istanbul'),
    'Polish': ('Nowy projekt', 'Poland', 'Warsaw'),
    'Chinese': ('新项目', 'China', 'GuangZhou'),
    'Portuguese': ('Novo projeto', 'Portugal', 'Lisbon'),
}

_TEXTS = """
China=Cina|Китай|China|China|Chine|중국|Çin|Chiny|中国|China
Italy=Italia|Италия|Italia|Italien|Italie|이탈리아|İtalya|Włochy|意大利|Itália
Russia=Russia|Россия|Rusia|Russland|Russie|러시아|Rusya|Rosja|俄罗斯|Rússia
Spain=Spagna|Испания|España|Spanien|Espagne|스페인|İspanya|Hiszpania|西班牙|Espanha
Germany=Germania|Германия|Alemania|Deutschland|Allemagne|독일|Almanya|Niemcy|德国|Alemanha
France=Francia|Франция|Francia|Frankreich|France|프랑스|Fransa|Francja|法国|França
Korea=Corea|Корея|Corea|Korea|Corée|한국|Kore|Korea|韩国|Coreia
Turkey=Turchia|Турция|Turquía|Türkei|Turquie|튀르키예|Türkiye|Turcja|土耳其|Turquia
Poland=Polonia|Польша|Polonia|Polen|Pologne|폴란드|Polonya|Polska|波兰|Polónia
Portugal=Portogallo|Португалия|Portugal|Portugal|Portugal|포르투갈|Portekiz|Portugalia|葡萄牙|Portugal
United Kingdom=Regno Unito|Великобритания|Reino Unido|Vereinigtes Königreich|Royaume-Uni|영국|Birleşik Krallık|Wielka Brytania|英国|Reino Unido
USA=Stati Uniti|США|Estados Unidos|USA|États-Unis|미국|ABD|USA|美国|Estados Unidos
Japan=Giappone|Япония|Japón|Japan|Japon|일본|Japonya|Japonia|日本|Japão
India=India|Индия|India|Indien|Inde|인도|Hindistan|Indie|印度|Índia
Vietnam=Vietnam|Вьетнам|Vietnam|Vietnam|Viêt Nam|베트남|Vietnam|Wietnam|越南|Vietname
Thailand=Thailandia|Таиланд|Tailandia|Thailand|Thaïlande|태국|Tayland|Tajlandia|泰国|Tailândia
Malaysia=Malesia|Малайзия|Malasia|Malaysia|Malaisie|말레이시아|Malezya|Malezja|马来西亚|Malásia
Singapore=Singapore|Сингапур|Singapur|Singapur|Singapour|싱가포르|Singapur|Singapur|新加坡|Singapura
Indonesia=Indonesia|Индонезия|Indonesia|Indonesien|Indonésie|인도네시아|Endonezya|Indonezja|印度尼西亚|Indonésia
Philippines=Filippine|Филиппины|Filipinas|Philippinen|Philippines|필리핀|Filipinler|Filipiny|菲律宾|Filipinas
UAE=Emirati Arabi Uniti|ОАЭ|Emiratos Árabes Unidos|VAE|Émirats arabes unis|아랍에미리트|BAE|ZEA|阿联酋|Emirados Árabes Unidos
Saudi Arabia=Arabia Saudita|Саудовская Аравия|Arabia Saudí|Saudi-Arabien|Arabie saoudite|사우디아라비아|Suudi Arabistan|Arabia Saudyjska|沙特阿拉伯|Arábia Saudita
Egypt=Egitto|Египет|Egipto|Ägypten|Égypte|이집트|Mısır|Egipt|埃及|Egito
Mexico=Messico|Мексика|México|Mexiko|Mexique|멕시코|Meksika|Meksyk|墨西哥|México
Brazil=Brasile|Бразилия|Brasil|Brasilien|Brésil|브라질|Brezilya|Brazylia|巴西|Brasil
Australia=Australia|Австралия|Australia|Australien|Australie|오스트레일리아|Avustralya|Australia|澳大利亚|Austrália
Greece=Grecia|Греция|Grecia|Griechenland|Grèce|그리스|Yunanistan|Grecja|希腊|Grécia
GuangZhou=Canton|Гуанчжоу|Cantón|Guangzhou|Canton|광저우|Guangzhou|Kanton|广州|Cantão
BeiJing=Pechino|Пекин|Pekín|Peking|Pékin|베이징|Pekin|Pekin|北京|Pequim
ShangHai=Shanghai|Шанхай|Shanghái|Shanghai|Shanghai|상하이|Şanghay|Szanghaj|上海|Xangai
ShenZhen=Shenzhen|Шэньчжэнь|Shenzhen|Shenzhen|Shenzhen|선전|Shenzhen|Shenzhen|深圳|Shenzhen
TianJin=Tientsin|Тяньцзинь|Tianjin|Tianjin|Tianjin|톈진|Tianjin|Tiencin|天津|Tianjin
ChongQing=Chongqing|Чунцин|Chongqing|Chongqing|Chongqing|충칭|Chongqing|Chongqing|重庆|Chongqing
ChengDu=Chengdu|Чэнду|Chengdu|Chengdu|Chengdu|청두|Chengdu|Chengdu|成都|Chengdu
WuHan=Wuhan|Ухань|Wuhan|Wuhan|Wuhan|우한|Wuhan|Wuhan|武汉|Wuhan
NanJing=Nanchino|Нанкин|Nankín|Nanjing|Nankin|난징|Nanjing|Nankin|南京|Nanquim
HangZhou=Hangzhou|Ханчжоу|Hangzhou|Hangzhou|Hangzhou|항저우|Hangzhou|Hangzhou|杭州|Hangzhou
Xi'An=Xi'an|Сиань|Xi'an|Xi'an|Xi'an|시안|Xi'an|Xi'an|西安|Xi'an
HarBin=Harbin|Харбин|Harbin|Harbin|Harbin|하얼빈|Harbin|Harbin|哈尔滨|Harbin
ShenYang=Shenyang|Шэньян|Shenyang|Shenyang|Shenyang|선양|Shenyang|Shenyang|沈阳|Shenyang
KunMing=Kunming|Куньмин|Kunming|Kunming|Kunming|쿤밍|Kunming|Kunming|昆明|Kunming
LaSa=Lhasa|Лхаса|Lhasa|Lhasa|Lhassa|라싸|Lhasa|Lhasa|拉萨|Lassa
WuLuMuQi=Urumqi|Урумчи|Urumqi|Ürümqi|Ürümqi|우루무치|Urumçi|Urumczi|乌鲁木齐|Urumqi
XiaMen=Xiamen|Сямынь|Xiamen|Xiamen|Xiamen|샤먼|Xiamen|Xiamen|厦门|Xiamen
HaiKou=Haikou|Хайкоу|Haikou|Haikou|Haikou|하이커우|Haikou|Haikou|海口|Haikou
QingDao=Qingdao|Циндао|Qingdao|Qingdao|Qingdao|칭다오|Qingdao|Qingdao|青岛|Qingdao
ChangSha=Changsha|Чанша|Changsha|Changsha|Changsha|창사|Changsha|Changsha|长沙|Changsha
Rome=Roma|Рим|Roma|Rom|Rome|로마|Roma|Rzym|罗马|Roma
Milan=Milano|Милан|Milán|Mailand|Milan|밀라노|Milano|Mediolan|米兰|Milão
Naples=Napoli|Неаполь|Nápoles|Neapel|Naples|나폴리|Napoli|Neapol|那不勒斯|Nápoles
Moscow=Mosca|Москва|Moscú|Moskau|Moscou|모스크바|Moskova|Moskwa|莫斯科|Moscovo
Saint Petersburg=San Pietroburgo|Санкт-Петербург|San Petersburgo|Sankt Petersburg|Saint-Pétersbourg|상트페테르부르크|Sankt Petersburg|Petersburg|圣彼得堡|São Petersburgo
Novosibirsk=Novosibirsk|Новосибирск|Novosibirsk|Nowosibirsk|Novossibirsk|노보시비르스크|Novosibirsk|Nowosybirsk|新西伯利亚|Novosibirsk
Madrid=Madrid|Мадрид|Madrid|Madrid|Madrid|마드리드|Madrid|Madryt|马德里|Madrid
Barcelona=Barcellona|Барселона|Barcelona|Barcelona|Barcelone|바르셀로나|Barselona|Barcelona|巴塞罗那|Barcelona
Seville=Siviglia|Севилья|Sevilla|Sevilla|Séville|세비야|Sevilla|Sewilla|塞维利亚|Sevilha
Berlin=Berlino|Берлин|Berlín|Berlin|Berlin|베를린|Berlin|Berlin|柏林|Berlim
Munich=Monaco di Baviera|Мюнхен|Múnich|München|Munich|뮌헨|Münih|Monachium|慕尼黑|Munique
Hamburg=Amburgo|Гамбург|Hamburgo|Hamburg|Hambourg|함부르크|Hamburg|Hamburg|汉堡|Hamburgo
Frankfurt=Francoforte|Франкфурт-на-Майне|Fráncfort|Frankfurt am Main|Francfort|프랑크푸르트|Frankfurt|Frankfurt nad Menem|法兰克福|Frankfurt
Paris=Parigi|Париж|París|Paris|Paris|파리|Paris|Paryż|巴黎|Paris
Lyon=Lione|Лион|Lyon|Lyon|Lyon|리옹|Lyon|Lyon|里昂|Lyon
Marseille=Marsiglia|Марсель|Marsella|Marseille|Marseille|마르세유|Marsilya|Marsylia|马赛|Marselha
Seoul=Seul|Сеул|Seúl|Seoul|Séoul|서울|Seul|Seul|首尔|Seul
Busan=Busan|Пусан|Busan|Busan|Busan|부산|Busan|Pusan|釜山|Busan
Istanbul=Istanbul|Стамбул|Estambul|Istanbul|Istanbul|이스탄불|İstanbul|Stambuł|伊斯坦布尔|Istambul
Ankara=Ankara|Анкара|Ankara|Ankara|Ankara|앙카라|Ankara|Ankara|安卡拉|Ancara
Izmir=Smirne|Измир|Esmirna|Izmir|Izmir|이즈미르|İzmir|Izmir|伊兹密尔|Esmirna
Warsaw=Varsavia|Варшава|Varsovia|Warschau|Varsovie|바르샤바|Varşova|Warszawa|华沙|Varsóvia
Krakow=Cracovia|Краков|Cracovia|Krakau|Cracovie|크라쿠프|Krakov|Kraków|克拉科夫|Cracóvia
Lisbon=Lisbona|Лиссабон|Lisboa|Lissabon|Lisbonne|리스본|Lizbon|Lizbona|里斯本|Lisboa
Porto=Porto|Порту|Oporto|Porto|Porto|포르투|Porto|Porto|波尔图|Porto
London=Londra|Лондон|Londres|London|Londres|런던|Londra|Londyn|伦敦|Londres
Manchester=Manchester|Манчестер|Mánchester|Manchester|Manchester|맨체스터|Manchester|Manchester|曼彻斯特|Manchester
New York=New York|Нью-Йорк|Nueva York|New York|New York|뉴욕|New York|Nowy Jork|纽约|Nova Iorque
Los Angeles=Los Angeles|Лос-Анджелес|Los Ángeles|Los Angeles|Los Angeles|로스앤젤레스|Los Angeles|Los Angeles|洛杉矶|Los Angeles
Chicago=Chicago|Чикаго|Chicago|Chicago|Chicago|시카고|Chicago|Chicago|芝加哥|Chicago
Houston=Houston|Хьюстон|Houston|Houston|Houston|휴스턴|Houston|Houston|休斯敦|Houston
Miami=Miami|Майами|Miami|Miami|Miami|마이애미|Miami|Miami|迈阿密|Miami
Tokyo=Tokyo|Токио|Tokio|Tokio|Tokyo|도쿄|Tokyo|Tokio|东京|Tóquio
Osaka=Osaka|Осака|Osaka|Osaka|Osaka|오사카|Osaka|Osaka|大阪|Osaka
Mumbai=Mumbai|Мумбаи|Bombay|Mumbai|Bombay|뭄바이|Mumbai|Mumbaj|孟买|Bombaim
New Delhi=Nuova Delhi|Нью-Дели|Nueva Delhi|Neu-Delhi|New Delhi|뉴델리|Yeni Delhi|Nowe Delhi|新德里|Nova Deli
Hanoi=Hanoi|Ханой|Hanói|Hanoi|Hanoï|하노이|Hanoi|Hanoi|河内|Hanói
Ho Chi Minh City=Città di Ho Chi Minh|Хошимин|Ciudad Ho Chi Minh|Ho-Chi-Minh-Stadt|Hô Chi Minh-Ville|호찌민|Ho Çi Min Kenti|Ho Chi Minh|胡志明市|Cidade de Ho Chi Minh
Bangkok=Bangkok|Бангкок|Bangkok|Bangkok|Bangkok|방콕|Bangkok|Bangkok|曼谷|Banguecoque
Kuala Lumpur=Kuala Lumpur|Куала-Лумпур|Kuala Lumpur|Kuala Lumpur|Kuala Lumpur|쿠알라룸푸르|Kuala Lumpur|Kuala Lumpur|吉隆坡|Kuala Lumpur
Jakarta=Giacarta|Джакарта|Yakarta|Jakarta|Jakarta|자카르타|Cakarta|Dżakarta|雅加达|Jacarta
Manila=Manila|Манила|Manila|Manila|Manille|마닐라|Manila|Manila|马尼拉|Manila
Dubai=Dubai|Дубай|Dubái|Dubai|Dubaï|두바이|Dubai|Dubaj|迪拜|Dubai
Abu Dhabi=Abu Dhabi|Абу-Даби|Abu Dabi|Abu Dhabi|Abou Dabi|아부다비|Abu Dabi|Abu Zabi|阿布扎比|Abu Dhabi
Riyadh=Riad|Эр-Рияд|Riad|Riad|Riyad|리야드|Riyad|Rijad|利雅得|Riade
Jeddah=Gedda|Джидда|Yeda|Dschidda|Djeddah|제다|Cidde|Dżudda|吉达|Jidá
Cairo=Il Cairo|Каир|El Cairo|Kairo|Le Caire|카이로|Kahire|Kair|开罗|Cairo
Mexico City=Città del Messico|Мехико|Ciudad de México|Mexiko-Stadt|Mexico|멕시코시티|Meksiko|Meksyk|墨西哥城|Cidade do México
Monterrey=Monterrey|Монтеррей|Monterrey|Monterrey|Monterrey|몬테레이|Monterrey|Monterrey|蒙特雷|Monterrey
Sao Paulo=San Paolo|Сан-Паулу|São Paulo|São Paulo|São Paulo|상파울루|São Paulo|São Paulo|圣保罗|São Paulo
Rio de Janeiro=Rio de Janeiro|Рио-де-Жанейро|Río de Janeiro|Rio de Janeiro|Rio de Janeiro|리우데자네이루|Rio de Janeiro|Rio de Janeiro|里约热内卢|Rio de Janeiro
Sydney=Sydney|Сидней|Sídney|Sydney|Sydney|시드니|Sidney|Sydney|悉尼|Sydney
Melbourne=Melbourne|Мельбурн|Melbourne|Melbourne|Melbourne|멜버른|Melbourne|Melbourne|墨尔本|Melbourne
Athens=Atene|Афины|Atenas|Athen|Athènes|아테네|Atina|Ateny|雅典|Atenas
Office=Ufficio|Офис|Oficina|Büro|Bureau|사무실|Ofis|Biuro|办公室|Escritório
Meeting room=Sala riunioni|Переговорная|Sala de reuniones|Besprechungsraum|Salle de réunion|회의실|Toplantı odası|Sala konferencyjna|会议室|Sala de reuniões
Hotel guest room=Camera d'albergo|Гостиничный номер|Habitación de hotel|Hotelzimmer|Chambre d'hôtel|호텔 객실|Otel odası|Pokój hotelowy|酒店客房|Quarto de hotel
Hotel lobby=Hall d'albergo|Вестибюль гостиницы|Vestíbulo de hotel|Hotellobby|Hall d'hôtel|호텔 로비|Otel lobisi|Lobby hotelowe|酒店大堂|Átrio de hotel
Restaurant=Ristorante|Ресторан|Restaurante|Restaurant|Restaurant|식당|Restoran|Restauracja|餐厅|Restaurante
Shop=Negozio|Магазин|Tienda|Laden|Boutique|상점|Mağaza|Sklep|商店|Loja
Supermarket=Supermercato|Супермаркет|Supermercado|Supermarkt|Supermarché|슈퍼마켓|Süpermarket|Supermarket|超市|Supermercado
Department store=Grande magazzino|Универмаг|Grandes almacenes|Kaufhaus|Grand magasin|백화점|Büyük mağaza|Dom towarowy|百货商场|Grande armazém
Hospital ward=Reparto ospedaliero|Больничная палата|Habitación de hospital|Krankenzimmer|Chambre d'hôpital|병실|Hastane koğuşu|Sala szpitalna|病房|Enfermaria
Classroom=Aula|Учебный класс|Aula|Klassenzimmer|Salle de classe|교실|Sınıf|Sala lekcyjna|教室|Sala de aula
Library=Biblioteca|Библиотека|Biblioteca|Bibliothek|Bibliothèque|도서관|Kütüphane|Biblioteka|图书馆|Biblioteca
Gymnasium=Palestra|Спортивный зал|Gimnasio|Sporthalle|Gymnase|체육관|Spor salonu|Sala gimnastyczna|体育馆|Ginásio
Cinema and theatre=Cinema e teatro|Кинотеатр и театр|Cine y teatro|Kino und Theater|Cinéma et théâtre|영화관 및 극장|Sinema ve tiyatro|Kino i teatr|影剧院|Cinema e teatro
Bank hall=Sala bancaria|Операционный зал банка|Sala de banco|Schalterhalle|Hall de banque|은행 객장|Banka salonu|Sala operacyjna banku|银行营业厅|Balcão bancário
Living room=Soggiorno|Гостиная|Salón|Wohnzimmer|Salon|거실|Oturma odası|Salon|客厅|Sala de estar
Bedroom=Camera da letto|Спальня|Dormitorio|Schlafzimmer|Chambre|침실|Yatak odası|Sypialnia|卧室|Quarto
Computer room=Sala server|Серверная|Sala de ordenadores|Serverraum|Salle informatique|전산실|Bilgisayar odası|Serwerownia|机房|Sala de informática
Four-way Cassette=Cassetta a 4 vie|Кассетный четырёхпоточный|Cassette de 4 vías|4-Wege-Kassette|Cassette 4 voies|4방향 카세트형|4 yönlü kaset|Kaseton 4-kierunkowy|四面出风嵌入式|Cassete de 4 vias
One-way Cassette=Cassetta a 1 via|Кассетный однопоточный|Cassette de 1 vía|1-Wege-Kassette|Cassette 1 voie|1방향 카세트형|Tek yönlü kaset|Kaseton 1-kierunkowy|单向出风嵌入式|Cassete de 1 via
Slim Duct=Canalizzabile sottile|Канальный низконапорный|Conducto extraplano|Flacher Kanaleinbau|Gainable extra-plat|슬림 덕트형|İnce kanal tipi|Kanałowy niski|薄型风管式|Conduta extraplana
High Static Duct=Canalizzabile alta prevalenza|Канальный высоконапорный|Conducto de alta presión|Kanaleinbau hohe Pressung|Gainable haute pression|고정압 덕트형|Yüksek basınçlı kanal tipi|Kanałowy wysokiego sprężu|高静压风管式|Conduta de alta pressão
Wall Mounted=A parete|Настенный|De pared|Wandgerät|Mural|벽걸이형|Duvar tipi|Ścienny|壁挂式|Mural
Ceiling & Floor=Soffitto/pavimento|Напольно-потолочный|Techo/suelo|Decken-/Truhengerät|Plafonnier/console|천장·바닥 겸용형|Tavan/döşeme tipi|Przypodłogowo-sufitowy|吊顶落地式|Teto/chão
Fresh Air Duct=Unità aria esterna|Канальный приточный|Conducto de aire exterior|Außenluftgerät|Gainable air neuf|외기 처리 덕트형|Taze hava kanal tipi|Kanałowy świeżego powietrza|新风风管式|Conduta de ar novo
Multi Wall Mounted=Multi a parete|Мульти настенный|Multi de pared|Multi-Wandgerät|Multi mural|멀티 벽걸이형|Multi duvar tipi|Multi ścienny|一拖多壁挂式|Multi mural
Multi Compact Cassette=Multi cassetta compatta|Мульти кассетный компактный|Multi cassette compacto|Multi-Kompaktkassette|Multi cassette compacte|멀티 소형 카세트형|Multi kompakt kaset|Multi kaseton kompaktowy|一拖多紧凑嵌入式|Multi cassete compacta
Multi Slim Duct=Multi canalizzabile sottile|Мульти канальный|Multi conducto extraplano|Multi-Kanaleinbau flach|Multi gainable extra-plat|멀티 슬림 덕트형|Multi ince kanal tipi|Multi kanałowy niski|一拖多薄型风管式|Multi conduta extraplana
Split Wall Mounted=Split a parete|Сплит настенный|Split de pared|Split-Wandgerät|Split mural|스플릿 벽걸이형|Split duvar tipi|Split ścienny|分体壁挂式|Split mural
Split Floor Console=Split console a pavimento|Сплит напольный консольный|Split consola de suelo|Split-Truhengerät|Split console|스플릿 콘솔형|Split döşeme konsol|Split konsola przypodłogowa|分体落地式|Split consola de chão
VX Heat Pump Outdoor Unit=Unità esterna pompa di calore VX|НБ VX, тепловой насос|Unidad exterior bomba de calor VX|VX Wärmepumpen-Außengerät|Unité extérieure pompe à chaleur VX|VX 히트펌프 실외기|VX ısı pompası dış ünite|Jednostka zewnętrzna VX, pompa ciepła|VX热泵室外机|Unidade exterior bomba de calor VX
VR Heat Recovery Outdoor Unit=Unità esterna recupero di calore VR|НБ VR с рекуперацией тепла|Unidad exterior recuperación de calor VR|VR Wärmerückgewinnungs-Außengerät|Unité extérieure récupération de chaleur VR|VR 열회수 실외기|VR ısı geri kazanımlı dış ünite|Jednostka zewnętrzna VR z odzyskiem ciepła|VR热回收室外机|Unidade exterior recuperação de calor VR
Mini VRF Outdoor Unit=Unità esterna mini VRF|Наружный блок мини-VRF|Unidad exterior mini VRF|Mini-VRF-Außengerät|Unité extérieure mini DRV|미니 VRF 실외기|Mini VRF dış ünite|Jednostka zewnętrzna mini VRF|小型多联机室外机|Unidade exterior mini VRF
Multi Outdoor Unit=Unità esterna multi|НБ мульти-сплит|Unidad exterior multi|Multi-Außengerät|Unité extérieure multi|멀티 실외기|Multi dış ünite|Jednostka zewnętrzna multi|一拖多室外机|Unidade exterior multi
Split Outdoor Unit=Unità esterna split|Наружный блок сплит|Unidad exterior split|Split-Außengerät|Unité extérieure split|스플릿 실외기|Split dış ünite|Jednostka zewnętrzna split|分体室外机|Unidade exterior split
Model=Modello|Модель|Modelo|Modell|Modèle|모델|Model|Model|型号|Modelo
Capacity=Capacità|Производительность|Capacidad|Leistung|Puissance|능력|Kapasite|Wydajność|能力|Capacidade
Cooling=Raffreddamento|Охлаждение|Refrigeración|Kühlen|Froid|냉방|Soğutma|Chłodzenie|制冷|Arrefecimento
Heating=Riscaldamento|Обогрев|Calefacción|Heizen|Chaud|난방|Isıtma|Grzanie|制热|Aquecimento
PowerInput=Potenza assorbita|Потребляемая мощность|Potencia absorbida|Leistungsaufnahme|Puissance absorbée|소비전력|Çekilen güç|Pobór mocy|输入功率|Potência absorvida
Fan=Ventilatore|Вентилятор|Ventilador|Ventilator|Ventilateur|팬|Fan|Wentylator|风机|Ventilador
PowerSupply=Alimentazione|Электропитание|Alimentación|Stromversorgung|Alimentation|전원|Güç kaynağı|Zasilanie|电源|Alimentação
Performance=Prestazioni|Характеристики|Prestaciones|Leistungsdaten|Performances|성능|Performans|Parametry|性能|Desempenho
AirFlowVolume=Portata d'aria|Расход воздуха|Caudal de aire|Luftvolumenstrom|Débit d'air|풍량|Hava debisi|Przepływ powietrza|风量|Caudal de ar
NoiseLevel=Livello sonoro|Уровень шума|Nivel sonoro|Schalldruckpegel|Niveau sonore|소음|Ses seviyesi|Poziom hałasu|噪声|Nível sonoro
StaticPressure=Prevalenza|Статическое давление|Presión estática|Externe Pressung|Pression statique|정압|Statik basınç|Spręż|静压|Pressão estática
StaticPressureRange=Campo di prevalenza|Диапазон статического давления|Rango de presión estática|Pressungsbereich|Plage de pression statique|정압 범위|Statik basınç aralığı|Zakres sprężu|静压范围|Gama de pressão estática
NetDimension=Dimensioni nette|Габаритные размеры|Dimensiones netas|Abmessungen|Dimensions nettes|외형 치수|Net boyutlar|Wymiary netto|外形尺寸|Dimensões
WxHxD=LxAxP|ШxВxГ|AnxAlxPr|BxHxT|LxHxP|폭x높이x깊이|GxYxD|SxWxG|宽x高x深|LxAxP
Body(WxHxD)=Corpo (LxAxP)|Корпус (ШxВxГ)|Cuerpo (AnxAlxPr)|Gehäuse (BxHxT)|Corps (LxHxP)|본체(폭x높이x깊이)|Gövde (GxYxD)|Korpus (SxWxG)|机身(宽x高x深)|Corpo (LxAxP)
Panel(WxHxD)=Pannello (LxAxP)|Панель (ШxВxГ)|Panel (AnxAlxPr)|Blende (BxHxT)|Panneau (LxHxP)|패널(폭x높이x깊이)|Panel (GxYxD)|Panel (SxWxG)|面板(宽x高x深)|Painel (LxAxP)
NetWeight=Peso netto|Масса нетто|Peso neto|Nettogewicht|Poids net|순중량|Net ağırlık|Masa netto|净重|Peso líquido
Body=Corpo|Корпус|Cuerpo|Gehäuse|Corps|본체|Gövde|Korpus|机身|Corpo
Panel=Pannello|Панель|Panel|Blende|Panneau|패널|Panel|Panel|面板|Painel
PipeDiameter=Diametro tubazioni|Диаметр труб|Diámetro de tubería|Rohranschluss|Diamètre des tubes|배관 직경|Boru çapı|Średnica rur|配管管径|Diâmetro da tubagem
LiquidSide=Lato liquido|Жидкостная линия|Lado líquido|Flüssigkeitsseite|Côté liquide|액관|Sıvı hattı|Strona cieczowa|液管|Lado líquido
GasSide=Lato gas|Газовая линия|Lado gas|Gasseite|Côté gaz|가스관|Gaz hattı|Strona gazowa|气管|Lado gás
DrainageWaterSide=Scarico condensa|Дренаж|Drenaje|Kondensatablauf|Évacuation des condensats|배수관|Drenaj|Odpływ skroplin|排水管|Drenagem
DischargeGasSide=Lato gas di mandata|Линия нагнетания|Lado gas de descarga|Heißgasseite|Côté gaz de refoulement|고압 가스관|Basma gaz hattı|Strona gazu tłocznego|高压气管|Lado gás de descarga
MaxIndoorUnitNos=N. max unità interne|Макс. число внутренних блоков|N.º máx. de unidades interiores|Max. Anzahl Innengeräte|Nombre max. d'unités intérieures|최대 실내기 연결 수|Maks. iç ünite sayısı|Maks. liczba jednostek wewnętrznych|最大室内机连接数|N.º máx. de unidades interiores
Pieces=Pezzi|Шт.|Uds.|Stück|Unités|대|Adet|Szt.|台|Unidades
Refrigerant=Refrigerante|Хладагент|Refrigerante|Kältemittel|Fluide frigorigène|냉매|Soğutucu akışkan|Czynnik chłodniczy|制冷剂|Refrigerante
Charge=Carica|Заправка|Carga|Füllmenge|Charge|충전량|Şarj miktarı|Napełnienie|充注量|Carga
_Model=Moduli|Модули|Módulos|Module|Modules|모듈|Modüller|Moduły|模块|Módulos
PIPE=Tubi di collegamento|Соединительные трубы|Tubos de conexión|Verbindungsleitungen|Tubes de liaison|연결 배관|Bağlantı boruları|Rury łączące|连接管|Tubos de ligação
BRANCH=Giunti di collegamento|Разветвители|Derivaciones|Verbindungsstücke|Dérivations|분기관|Branşmanlar|Rozgałęźniki|分歧管|Derivações
_GasPipe=Tubi di equalizzazione|Уравнительные трубы|Tubos de equilibrio|Ausgleichsleitungen|Tubes d'équilibrage|균압관|Denge boruları|Rury wyrównawcze|平衡管|Tubos de equilíbrio
_TShaps=Raccordi a T|Тройники|Piezas en T|T-Stücke|Raccords en T|T자 피팅|T parçaları|Trójniki|三通|Peças em T
_OUTBMP=Schema di collegamento|Схема подключения|Esquema de conexión|Anschlussschema|Schéma de raccordement|연결도|Bağlantı şeması|Schemat połączeń|连接图|Esquema de ligação
_Gasbmp=Schema di equalizzazione|Схема уравнительных труб|Esquema de equilibrio|Ausgleichsschema|Schéma d'équilibrage|균압관 연결도|Denge şeması|Schemat wyrównania|平衡管连接图|Esquema de equilíbrio
_PRICE=Prezzo|Цена|Precio|Preis|Prix|가격|Fiyat|Cena|价格|Preço
pre=Rapporto di combinazione (%)|Коэффициент комбинации (%)|Relación de combinación (%)|Kombinationsverhältnis (%)|Taux de combinaison (%)|조합비(%)|Kombinasyon oranı (%)|Współczynnik kombinacji (%)|配比(%)|Relação de combinação (%)
DB=Bulbo secco esterno|Наружная температура по сухому термометру|Bulbo seco exterior|Außentemperatur trocken|Bulbe sec extérieur|외기 건구온도|Dış kuru termometre|Temperatura zewnętrzna sucha|室外干球温度|Bolbo seco exterior
kW=|кВт||||||||
W=|Вт||||||||
kg=|кг||||||||
mm=|мм||||||||
Pa=|Па||||||||
m^3/h=m³/h|м³/ч|m³/h|m³/h|m³/h|m³/h|m³/h|m³/h|m³/h|m³/h
dB(A)=|дБ(А)||||||||
V_ph_Hz=V/fasi/Hz|В/фаз/Гц|V/fases/Hz|V/Ph/Hz|V/ph/Hz|V/상/Hz|V/faz/Hz|V/faz/Hz|V/相/Hz|V/fases/Hz
Wired Controller=Comando a filo|Проводной пульт|Control por cable|Kabelfernbedienung|Télécommande filaire|유선 리모컨|Kablolu kumanda|Sterownik przewodowy|线控器|Comando por cabo
Touch Wired Controller=Comando a filo touch|Сенсорный проводной пульт|Control por cable táctil|Touch-Kabelfernbedienung|Télécommande filaire tactile|터치 유선 리모컨|Dokunmatik kablolu kumanda|Dotykowy sterownik przewodowy|触摸线控器|Comando por cabo tátil
Infrared Remote Controller=Telecomando a infrarossi|ИК-пульт|Mando a distancia por infrarrojos|Infrarot-Fernbedienung|Télécommande infrarouge|무선 리모컨|Kızılötesi uzaktan kumanda|Pilot na podczerwień|红外遥控器|Comando por infravermelhos
Hotel Card Controller=Comando con tessera hotel|Карточный выключатель для гостиниц|Control por tarjeta de hotel|Hotelkarten-Steuerung|Commande par carte d'hôtel|호텔 카드 컨트롤러|Otel kartı kumandası|Sterownik kart hotelowych|酒店插卡控制器|Comando por cartão de hotel
Central Controller=Comando centralizzato|Центральный пульт|Control centralizado|Zentralsteuerung|Commande centralisée|중앙 컨트롤러|Merkezi kumanda|Sterownik centralny|集中控制器|Comando centralizado
Touch Central Controller=Comando centralizzato touch|Сенсорный центральный пульт|Control centralizado táctil|Touch-Zentralsteuerung|Commande centralisée tactile|터치 중앙 컨트롤러|Dokunmatik merkezi kumanda|Dotykowy sterownik centralny|触摸集中控制器|Comando centralizado tátil
Smartphone Gateway=Gateway smartphone|Шлюз для смартфона|Pasarela para smartphone|Smartphone-Gateway|Passerelle smartphone|스마트폰 게이트웨이|Akıllı telefon ağ geçidi|Bramka smartfonowa|手机网关|Gateway para smartphone
BACnet Gateway=Gateway BACnet|Шлюз BACnet|Pasarela BACnet|BACnet-Gateway|Passerelle BACnet|BACnet 게이트웨이|BACnet ağ geçidi|Bramka BACnet|BACnet网关|Gateway BACnet
Modbus Gateway=Gateway Modbus|Шлюз Modbus|Pasarela Modbus|Modbus-Gateway|Passerelle Modbus|Modbus 게이트웨이|Modbus ağ geçidi|Bramka Modbus|Modbus网关|Gateway Modbus
KNX Gateway=Gateway KNX|Шлюз KNX|Pasarela KNX|KNX-Gateway|Passerelle KNX|KNX 게이트웨이|KNX ağ geçidi|Bramka KNX|KNX网关|Gateway KNX
Wired controller with weekly timer=Comando a filo con programmazione settimanale|Проводной пульт с недельным таймером|Control por cable con programación semanal|Kabelfernbedienung mit Wochentimer|Télécommande filaire avec programmation hebdomadaire|주간 타이머 내장 유선 리모컨|Haftalık zamanlayıcılı kablolu kumanda|Sterownik przewodowy z timerem tygodniowym|带周定时功能的线控器|Comando por cabo com temporizador semanal
Touch screen, room temperature sensor and weekly timer=Schermo touch, sensore di temperatura ambiente e programmazione settimanale|Сенсорный экран, датчик температуры в помещении и недельный таймер|Pantalla táctil, sensor de temperatura ambiente y programación semanal|Touchscreen, Raumtemperaturfühler und Wochentimer|Écran tactile, sonde de température ambiante et programmation hebdomadaire|터치스크린, 실내 온도 센서, 주간 타이머|Dokunmatik ekran, oda sıcaklığı sensörü ve haftalık zamanlayıcı|Ekran dotykowy, czujnik temperatury pomieszczenia i timer tygodniowy|触摸屏、室温传感器和周定时|Ecrã tátil, sensor de temperatura ambiente e temporizador semanal
Needs a receiver on units without one built in=Richiede un ricevitore sulle unità che non lo hanno integrato|Для блоков без встроенного приёмника нужен приёмник|Requiere un receptor en las unidades sin receptor integrado|Geräte ohne eingebauten Empfänger benötigen einen Empfänger|Nécessite un récepteur sur les unités qui n'en ont pas|수신부가 없는 실내기에는 수신기가 필요합니다|Dahili alıcısı olmayan ünitelerde alıcı gerekir|Jednostki bez wbudowanego odbiornika wymagają odbiornika|无内置接收器的机型需加装接收器|Requer recetor nas unidades sem recetor incorporado
Switches the unit off when the key card is removed=Spegne l'unità quando si estrae la tessera|Выключает блок, когда извлечена карта-ключ|Apaga la unidad al retirar la tarjeta|Schaltet das Gerät ab, wenn die Schlüsselkarte entnommen wird|Arrête l'unité quand la carte est retirée|키 카드를 빼면 실내기가 꺼집니다|Anahtar kart çıkarılınca üniteyi kapatır|Wyłącza jednostkę po wyjęciu karty|拔卡后自动关机|Desliga a unidade quando o cartão é retirado
Controls up to 64 indoor units=Controlla fino a 64 unità interne|Управляет 64 внутренними блоками|Controla hasta 64 unidades interiores|Steuert bis zu 64 Innengeräte|Commande jusqu'à 64 unités intérieures|실내기 최대 64대 제어|En fazla 64 iç üniteyi kontrol eder|Steruje maksymalnie 64 jednostkami wewnętrznymi|最多控制64台室内机|Controla até 64 unidades interiores
Controls up to 256 indoor units with schedules=Controlla fino a 256 unità interne con programmazione|Управляет 256 внутренними блоками по расписанию|Controla hasta 256 unidades interiores con horarios|Steuert bis zu 256 Innengeräte mit Zeitplänen|Commande jusqu'à 256 unités intérieures avec programmation|실내기 최대 256대 스케줄 제어|Programlarla en fazla 256 iç üniteyi kontrol eder|Steruje maksymalnie 256 jednostkami wewnętrznymi według harmonogramu|最多控制256台室内机，带时间表|Controla até 256 unidades interiores com horários
Control through the Lumra phone application=Controllo tramite l'app Lumra per smartphone|Управление через мобильное приложение Lumra|Control mediante la aplicación móvil Lumra|Steuerung über die Lumra-App|Commande par l'application mobile Lumra|Lumra 모바일 앱으로 제어|Lumra mobil uygulamasıyla kontrol|Sterowanie przez aplikację mobilną Lumra|通过Lumra手机应用控制|Controlo através da aplicação móvel Lumra
BACnet/IP interface for building management systems=Interfaccia BACnet/IP per sistemi di gestione degli edifici|Интерфейс BACnet/IP для систем диспетчеризации зданий|Interfaz BACnet/IP para sistemas de gestión de edificios|BACnet/IP-Schnittstelle zur Gebäudeleittechnik|Interface BACnet/IP pour la gestion technique du bâtiment|빌딩 관리 시스템용 BACnet/IP 인터페이스|Bina yönetim sistemleri için BACnet/IP arayüzü|Interfejs BACnet/IP dla systemów zarządzania budynkiem|用于楼宇管理系统的BACnet/IP接口|Interface BACnet/IP para sistemas de gestão de edifícios
Modbus RTU interface, RS-485=Interfaccia Modbus RTU, RS-485|Интерфейс Modbus RTU, RS-485|Interfaz Modbus RTU, RS-485|Modbus-RTU-Schnittstelle, RS-485|Interface Modbus RTU, RS-485|Modbus RTU 인터페이스, RS-485|Modbus RTU arayüzü, RS-485|Interfejs Modbus RTU, RS-485|Modbus RTU接口，RS-485|Interface Modbus RTU, RS-485
KNX interface for home and building automation=Interfaccia KNX per domotica e automazione degli edifici|Интерфейс KNX для автоматизации домов и зданий|Interfaz KNX para domótica e inmótica|KNX-Schnittstelle für Haus- und Gebäudeautomation|Interface KNX pour la domotique et l'immotique|홈·빌딩 자동화용 KNX 인터페이스|Ev ve bina otomasyonu için KNX arayüzü|Interfejs KNX do automatyki domów i budynków|用于家居和楼宇自动化的KNX接口|Interface KNX para domótica e automação de edifícios
"""


def _parse(text):
    table = {}
    for line in text.strip().splitlines():
        key, _, rest = line.partition('=')
        parts = rest.split('|')
        if len(parts) != len(LANGUAGES):
            raise ValueError(f'{key}: {len(parts)} translations')
        if key in table:
            raise ValueError(f'{key}: twice')
        table[key] = parts
    return table


TRANSLATIONS = _parse(_TEXTS)
