#!/usr/bin/env python3
"""The texts of the main menu (landing, level select, captions, world picker, their popups) in all 23
languages, written to one "Menu" pack a language:

    content/tools/translations_menu.py

Each row lists the texts in the order of LANGUAGES. Informal address wherever the language allows it in games;
Brazilian Portuguese; Simplified Chinese for ZH and Traditional for ZHT; Bokmål for NO. The word for a level is
the one the level titles use: Level, Niveau, Level, Уровень, 关卡, Nivel, レベル, Taso, 레벨, Seviye, مرحله,
Livello, Nível, 關卡, Tahap, مرحلة, ด่าน, Level, Poziom, Nivå, Nivå, Bane, Рівень."""
import packs


LANGUAGES = packs.LANGUAGES

TEXTS = {}


def add(key, *texts):
    packs.add(TEXTS, key, *texts)


OK = ("OK", "OK", "OK", "ОК", "好的", "Vale", "OK", "OK", "확인", "Tamam", "باشه", "OK", "OK", "好的", "OK", "حسنًا",
      "ตกลง", "Oké", "OK", "OK", "OK", "OK", "Гаразд")

# ---- The main buttons. ----

add("main.button.play.label",
    "Play", "Jouer", "Spielen", "Играть", "开始", "Jugar", "プレイ", "Pelaa", "플레이", "Oyna", "بازی", "Gioca",
    "Jogar", "開始", "Main", "العب", "เล่น", "Spelen", "Graj", "Spela", "Spill", "Spil", "Грати")
add("main.button.locked.label",
    "Locked", "Verrouillé", "Gesperrt", "Закрыто", "未解锁", "Bloqueado", "ロック中", "Lukittu", "잠김", "Kilitli",
    "قفل", "Bloccato", "Bloqueado", "未解鎖", "Dikunci", "مقفل", "ล็อกอยู่", "Vergrendeld", "Zablokowany", "Låst",
    "Låst", "Låst", "Заблоковано")
add("main.button.next.label",
    "Next level", "Niveau suivant", "Nächstes Level", "Следующий уровень", "下一关", "Siguiente nivel", "次のレベル",
    "Seuraava taso", "다음 레벨", "Sonraki seviye", "مرحلهٔ بعد", "Livello successivo", "Próximo nível", "下一關",
    "Tahap seterusnya", "المستوى التالي", "ด่านถัดไป", "Volgend level", "Następny poziom", "Nästa nivå",
    "Neste nivå", "Næste bane", "Наступний рівень")

# ---- The caption of the level in front. ----

add("levels.level.name",
    "Level {{NUMBER}}", "Niveau {{NUMBER}}", "Level {{NUMBER}}", "Уровень {{NUMBER}}", "第 {{NUMBER}} 关",
    "Nivel {{NUMBER}}", "レベル {{NUMBER}}", "Taso {{NUMBER}}", "레벨 {{NUMBER}}", "Seviye {{NUMBER}}",
    "مرحلهٔ {{NUMBER}}", "Livello {{NUMBER}}", "Nível {{NUMBER}}", "第 {{NUMBER}} 關", "Tahap {{NUMBER}}",
    "المستوى {{NUMBER}}", "ด่าน {{NUMBER}}", "Level {{NUMBER}}", "Poziom {{NUMBER}}", "Nivå {{NUMBER}}",
    "Nivå {{NUMBER}}", "Bane {{NUMBER}}", "Рівень {{NUMBER}}")
add("levels.level.difficulty.Easy",
    "Easy {{MODIFIERS}}", "Facile {{MODIFIERS}}", "Leicht {{MODIFIERS}}", "Легко {{MODIFIERS}}", "简单 {{MODIFIERS}}",
    "Fácil {{MODIFIERS}}", "かんたん {{MODIFIERS}}", "Helppo {{MODIFIERS}}", "쉬움 {{MODIFIERS}}", "Kolay {{MODIFIERS}}",
    "آسان {{MODIFIERS}}", "Facile {{MODIFIERS}}", "Fácil {{MODIFIERS}}", "簡單 {{MODIFIERS}}", "Mudah {{MODIFIERS}}",
    "سهل {{MODIFIERS}}", "ง่าย {{MODIFIERS}}", "Makkelijk {{MODIFIERS}}", "Łatwy {{MODIFIERS}}", "Lätt {{MODIFIERS}}",
    "Lett {{MODIFIERS}}", "Let {{MODIFIERS}}", "Легко {{MODIFIERS}}")
add("levels.level.difficulty.Normal",
    "Normal {{MODIFIERS}}", "Normal {{MODIFIERS}}", "Normal {{MODIFIERS}}", "Средне {{MODIFIERS}}",
    "普通 {{MODIFIERS}}", "Normal {{MODIFIERS}}", "ふつう {{MODIFIERS}}", "Normaali {{MODIFIERS}}",
    "보통 {{MODIFIERS}}", "Normal {{MODIFIERS}}", "متوسط {{MODIFIERS}}", "Normale {{MODIFIERS}}",
    "Normal {{MODIFIERS}}", "普通 {{MODIFIERS}}", "Sederhana {{MODIFIERS}}", "متوسط {{MODIFIERS}}",
    "ปานกลาง {{MODIFIERS}}", "Normaal {{MODIFIERS}}", "Średni {{MODIFIERS}}", "Normal {{MODIFIERS}}",
    "Normal {{MODIFIERS}}", "Normal {{MODIFIERS}}", "Середньо {{MODIFIERS}}")
add("levels.level.difficulty.Hard",
    "Hard {{MODIFIERS}}", "Difficile {{MODIFIERS}}", "Schwer {{MODIFIERS}}", "Сложно {{MODIFIERS}}",
    "困难 {{MODIFIERS}}", "Difícil {{MODIFIERS}}", "むずかしい {{MODIFIERS}}", "Vaikea {{MODIFIERS}}",
    "어려움 {{MODIFIERS}}", "Zor {{MODIFIERS}}", "سخت {{MODIFIERS}}", "Difficile {{MODIFIERS}}",
    "Difícil {{MODIFIERS}}", "困難 {{MODIFIERS}}", "Sukar {{MODIFIERS}}", "صعب {{MODIFIERS}}", "ยาก {{MODIFIERS}}",
    "Moeilijk {{MODIFIERS}}", "Trudny {{MODIFIERS}}", "Svår {{MODIFIERS}}", "Vanskelig {{MODIFIERS}}",
    "Svær {{MODIFIERS}}", "Складно {{MODIFIERS}}")
add("levels.level.rank",
    "Rank {{RANK}} · top {{TOP}}%", "Rang {{RANK}} · top {{TOP}} %", "Platz {{RANK}} · Top {{TOP}} %",
    "Место {{RANK}} · топ {{TOP}}%", "排名 {{RANK}} · 前 {{TOP}}%", "Puesto {{RANK}} · top {{TOP}} %",
    "{{RANK}}位 · 上位 {{TOP}}%", "Sija {{RANK}} · kärki {{TOP}} %", "{{RANK}}위 · 상위 {{TOP}}%",
    "{{RANK}}. sıra · ilk %{{TOP}}", "رتبهٔ {{RANK}} · {{TOP}}% برتر", "Posizione {{RANK}} · top {{TOP}}%",
    "Posição {{RANK}} · top {{TOP}}%", "排名 {{RANK}} · 前 {{TOP}}%", "Kedudukan {{RANK}} · {{TOP}}% teratas",
    "المركز {{RANK}} · أفضل {{TOP}}٪", "อันดับ {{RANK}} · {{TOP}}% แรก", "Plaats {{RANK}} · top {{TOP}}%",
    "Miejsce {{RANK}} · top {{TOP}}%", "Plats {{RANK}} · topp {{TOP}} %", "Plass {{RANK}} · topp {{TOP}} %",
    "Plads {{RANK}} · top {{TOP}} %", "Місце {{RANK}} · топ {{TOP}}%")
add("menu.instructions.levels",
    "Drag or use the arrow keys to choose a level",
    "Fais glisser ou utilise les flèches pour choisir un niveau",
    "Wische oder nutze die Pfeiltasten, um ein Level zu wählen",
    "Листай или жми стрелки, чтобы выбрать уровень",
    "拖动或使用方向键选择关卡",
    "Desliza o usa las flechas para elegir un nivel",
    "ドラッグか矢印キーでレベルを選ぼう",
    "Vedä tai valitse taso nuolinäppäimillä",
    "드래그하거나 방향키로 레벨을 고르세요",
    "Seviye seçmek için kaydır ya da ok tuşlarını kullan",
    "برای انتخاب مرحله بکش یا از کلیدهای جهت‌نما استفاده کن",
    "Trascina o usa le frecce per scegliere un livello",
    "Arraste ou use as setas para escolher um nível",
    "拖曳或使用方向鍵選擇關卡",
    "Seret atau guna kekunci anak panah untuk memilih tahap",
    "اسحب أو استخدم مفاتيح الأسهم لاختيار مستوى",
    "ลากหรือใช้ปุ่มลูกศรเพื่อเลือกด่าน",
    "Sleep of gebruik de pijltjestoetsen om een level te kiezen",
    "Przeciągnij lub użyj strzałek, aby wybrać poziom",
    "Dra eller använd piltangenterna för att välja en nivå",
    "Dra eller bruk piltastene for å velge et nivå",
    "Træk eller brug piletasterne for at vælge en bane",
    "Гортай або тисни стрілки, щоб вибрати рівень")
# The levels a world holds, first to last: a range, so the plural and each language's own range sign (Arabic
# writes it in words, where a dash between two numbers would turn them around).
add("worldsaccess.item.levels",
    "Levels {{FIRST}}–{{LAST}}", "Niveaux {{FIRST}} à {{LAST}}", "Level {{FIRST}}–{{LAST}}",
    "Уровни {{FIRST}}–{{LAST}}", "第 {{FIRST}}–{{LAST}} 关", "Niveles {{FIRST}}–{{LAST}}", "レベル {{FIRST}}〜{{LAST}}",
    "Tasot {{FIRST}}–{{LAST}}", "레벨 {{FIRST}}~{{LAST}}", "Seviye {{FIRST}}–{{LAST}}",
    "مرحله‌های {{FIRST}} تا {{LAST}}", "Livelli {{FIRST}}–{{LAST}}", "Níveis {{FIRST}} a {{LAST}}",
    "第 {{FIRST}}–{{LAST}} 關", "Tahap {{FIRST}}–{{LAST}}", "المستويات من {{FIRST}} إلى {{LAST}}",
    "ด่าน {{FIRST}}–{{LAST}}", "Levels {{FIRST}}–{{LAST}}", "Poziomy {{FIRST}}–{{LAST}}", "Nivåer {{FIRST}}–{{LAST}}",
    "Nivåer {{FIRST}}–{{LAST}}", "Baner {{FIRST}}–{{LAST}}", "Рівні {{FIRST}}–{{LAST}}")
add("worldsaccess.item.stars", *(["{{STARS}}/{{TOTAL}} <sprite name=\"star\">"] * len(LANGUAGES)))

# ---- The separators between worlds. ----

add("levels.world.separator.challengecontinues",
    "The challenge goes on", "Le défi continue", "Die Herausforderung geht weiter", "Испытание продолжается",
    "挑战继续", "El desafío continúa", "チャレンジは続く", "Haaste jatkuu", "도전은 계속된다", "Meydan okuma sürüyor",
    "چالش ادامه دارد", "La sfida continua", "O desafio continua", "挑戰繼續", "Cabaran diteruskan", "التحدي مستمر",
    "ความท้าทายยังไม่จบ", "De uitdaging gaat door", "Wyzwanie trwa", "Utmaningen fortsätter", "Utfordringen fortsetter",
    "Udfordringen fortsætter", "Випробування триває")
add("levels.world.separator.locked",
    "Win level {{LEVEL}} of {{TRACK}} to open this world",
    "Gagne le niveau {{LEVEL}} de {{TRACK}} pour ouvrir ce monde",
    "Gewinne Level {{LEVEL}} von {{TRACK}}, um diese Welt zu öffnen",
    "Пройди уровень {{LEVEL}} на маршруте «{{TRACK}}», чтобы открыть этот мир",
    "通关「{{TRACK}}」第 {{LEVEL}} 关以开启这个世界",
    "Gana el nivel {{LEVEL}} de {{TRACK}} para abrir este mundo",
    "「{{TRACK}}」のレベル {{LEVEL}} をクリアしてこのワールドを開こう",
    "Voita taso {{LEVEL}} ({{TRACK}}) avataksesi tämän maailman",
    "{{TRACK}}의 {{LEVEL}}번 레벨을 클리어하면 이 월드가 열려요",
    "Bu dünyayı açmak için {{TRACK}} parkurunda {{LEVEL}}. seviyeyi kazan",
    "برای باز کردن این دنیا، مرحلهٔ {{LEVEL}} از {{TRACK}} را ببر",
    "Vinci il livello {{LEVEL}} di {{TRACK}} per aprire questo mondo",
    "Vença o nível {{LEVEL}} de {{TRACK}} para abrir este mundo",
    "通關「{{TRACK}}」第 {{LEVEL}} 關以開啟這個世界",
    "Menangi tahap {{LEVEL}} dalam {{TRACK}} untuk membuka dunia ini",
    "اربح المستوى {{LEVEL}} من {{TRACK}} لفتح هذا العالم",
    "ผ่านด่าน {{LEVEL}} ของ {{TRACK}} เพื่อเปิดโลกนี้",
    "Win level {{LEVEL}} van {{TRACK}} om deze wereld te openen",
    "Wygraj poziom {{LEVEL}} na ścieżce „{{TRACK}}”, aby otworzyć ten świat",
    "Vinn nivå {{LEVEL}} i {{TRACK}} för att öppna den här världen",
    "Vinn nivå {{LEVEL}} i {{TRACK}} for å åpne denne verdenen",
    "Vind bane {{LEVEL}} i {{TRACK}} for at åbne denne verden",
    "Пройди рівень {{LEVEL}} на маршруті «{{TRACK}}», щоб відкрити цей світ")

# ---- What opens a locked level, track or world. ----

add("lockedLevelInfo.title",
    "Locked level", "Niveau verrouillé", "Gesperrtes Level", "Уровень закрыт", "关卡未解锁", "Nivel bloqueado",
    "ロック中のレベル", "Lukittu taso", "잠긴 레벨", "Kilitli seviye", "مرحلهٔ قفل‌شده", "Livello bloccato",
    "Nível bloqueado", "關卡未解鎖", "Tahap dikunci", "مستوى مقفل", "ด่านที่ล็อกอยู่", "Vergrendeld level",
    "Zablokowany poziom", "Låst nivå", "Låst nivå", "Låst bane", "Рівень закрито")
add("lockedLevelInfo.description",
    "Win level {{LEVEL}} of {{TRACK}} to unlock it.",
    "Gagne le niveau {{LEVEL}} de {{TRACK}} pour le débloquer.",
    "Gewinne Level {{LEVEL}} von {{TRACK}}, um es freizuschalten.",
    "Пройди уровень {{LEVEL}} на маршруте «{{TRACK}}», чтобы открыть его.",
    "通关「{{TRACK}}」第 {{LEVEL}} 关即可解锁。",
    "Gana el nivel {{LEVEL}} de {{TRACK}} para desbloquearlo.",
    "「{{TRACK}}」のレベル {{LEVEL}} をクリアすると解放されます。",
    "Voita taso {{LEVEL}} ({{TRACK}}) avataksesi sen.",
    "{{TRACK}}의 {{LEVEL}}번 레벨을 클리어하면 열려요.",
    "Açmak için {{TRACK}} parkurunda {{LEVEL}}. seviyeyi kazan.",
    "برای باز کردنش، مرحلهٔ {{LEVEL}} از {{TRACK}} را ببر.",
    "Vinci il livello {{LEVEL}} di {{TRACK}} per sbloccarlo.",
    "Vença o nível {{LEVEL}} de {{TRACK}} para desbloqueá-lo.",
    "通關「{{TRACK}}」第 {{LEVEL}} 關即可解鎖。",
    "Menangi tahap {{LEVEL}} dalam {{TRACK}} untuk membukanya.",
    "اربح المستوى {{LEVEL}} من {{TRACK}} لفتحه.",
    "ผ่านด่าน {{LEVEL}} ของ {{TRACK}} เพื่อปลดล็อก",
    "Win level {{LEVEL}} van {{TRACK}} om het te ontgrendelen.",
    "Wygraj poziom {{LEVEL}} na ścieżce „{{TRACK}}”, aby go odblokować.",
    "Vinn nivå {{LEVEL}} i {{TRACK}} för att låsa upp den.",
    "Vinn nivå {{LEVEL}} i {{TRACK}} for å låse det opp.",
    "Vind bane {{LEVEL}} i {{TRACK}} for at låse den op.",
    "Пройди рівень {{LEVEL}} на маршруті «{{TRACK}}», щоб відкрити його.")
add("lockedLevelInfo.ok", *OK)
add("trackaccess.locked.title",
    "Locked track", "Parcours verrouillé", "Gesperrte Strecke", "Маршрут закрыт", "路线未解锁", "Ruta bloqueada",
    "ロック中のコース", "Lukittu rata", "잠긴 코스", "Kilitli parkur", "مسیر قفل‌شده", "Percorso bloccato",
    "Trilha bloqueada", "路線未解鎖", "Laluan dikunci", "مسار مقفل", "เส้นทางที่ล็อกอยู่", "Vergrendelde route",
    "Zablokowana ścieżka", "Låst bana", "Låst løype", "Låst rute", "Маршрут закрито")
add("trackaccess.locked.description",
    "Win level {{LEVEL}} of {{TRACK}} to open this track.",
    "Gagne le niveau {{LEVEL}} de {{TRACK}} pour ouvrir ce parcours.",
    "Gewinne Level {{LEVEL}} von {{TRACK}}, um diese Strecke zu öffnen.",
    "Пройди уровень {{LEVEL}} на маршруте «{{TRACK}}», чтобы открыть этот маршрут.",
    "通关「{{TRACK}}」第 {{LEVEL}} 关以开启这条路线。",
    "Gana el nivel {{LEVEL}} de {{TRACK}} para abrir esta ruta.",
    "「{{TRACK}}」のレベル {{LEVEL}} をクリアしてこのコースを開こう。",
    "Voita taso {{LEVEL}} ({{TRACK}}) avataksesi tämän radan.",
    "{{TRACK}}의 {{LEVEL}}번 레벨을 클리어하면 이 코스가 열려요.",
    "Bu parkuru açmak için {{TRACK}} parkurunda {{LEVEL}}. seviyeyi kazan.",
    "برای باز کردن این مسیر، مرحلهٔ {{LEVEL}} از {{TRACK}} را ببر.",
    "Vinci il livello {{LEVEL}} di {{TRACK}} per aprire questo percorso.",
    "Vença o nível {{LEVEL}} de {{TRACK}} para abrir esta trilha.",
    "通關「{{TRACK}}」第 {{LEVEL}} 關以開啟這條路線。",
    "Menangi tahap {{LEVEL}} dalam {{TRACK}} untuk membuka laluan ini.",
    "اربح المستوى {{LEVEL}} من {{TRACK}} لفتح هذا المسار.",
    "ผ่านด่าน {{LEVEL}} ของ {{TRACK}} เพื่อเปิดเส้นทางนี้",
    "Win level {{LEVEL}} van {{TRACK}} om deze route te openen.",
    "Wygraj poziom {{LEVEL}} na ścieżce „{{TRACK}}”, aby otworzyć tę ścieżkę.",
    "Vinn nivå {{LEVEL}} i {{TRACK}} för att öppna den här banan.",
    "Vinn nivå {{LEVEL}} i {{TRACK}} for å åpne denne løypa.",
    "Vind bane {{LEVEL}} i {{TRACK}} for at åbne denne rute.",
    "Пройди рівень {{LEVEL}} на маршруті «{{TRACK}}», щоб відкрити цей маршрут.")
add("trackaccess.locked.ok", *OK)
add("worldsaccess.locked.title",
    "Locked world", "Monde verrouillé", "Gesperrte Welt", "Мир закрыт", "世界未解锁", "Mundo bloqueado",
    "ロック中のワールド", "Lukittu maailma", "잠긴 월드", "Kilitli dünya", "دنیای قفل‌شده", "Mondo bloccato",
    "Mundo bloqueado", "世界未解鎖", "Dunia dikunci", "عالم مقفل", "โลกที่ล็อกอยู่", "Vergrendelde wereld",
    "Zablokowany świat", "Låst värld", "Låst verden", "Låst verden", "Світ закрито")
add("worldsaccess.locked.description", *TEXTS["levels.world.separator.locked"])
add("worldsaccess.locked.ok", *OK)

# ---- The daily section's countdown (the time follows on the line below). ----

add("daily.timer.label",
    "Next level in", "Prochain niveau dans", "Nächstes Level in", "Следующий уровень через", "距下一关还有",
    "Siguiente nivel en", "次のレベルまで", "Aikaa seuraavaan tasoon", "다음 레벨까지", "Sonraki seviyeye kalan",
    "تا مرحلهٔ بعد", "Prossimo livello tra", "Próximo nível em", "距下一關還有", "Tahap seterusnya dalam",
    "المستوى التالي بعد", "ด่านถัดไปในอีก", "Volgend level over", "Następny poziom za", "Nästa nivå om",
    "Neste nivå om", "Næste bane om", "Наступний рівень через")

# ---- The daily section's popups. ----

add("popup.internet.noconnection.title",
    "No connection", "Pas de connexion", "Keine Verbindung", "Нет подключения", "无网络连接", "Sin conexión",
    "接続できません", "Ei yhteyttä", "연결 없음", "Bağlantı yok", "اتصال برقرار نیست", "Nessuna connessione",
    "Sem conexão", "無網路連線", "Tiada sambungan", "لا يوجد اتصال", "ไม่มีการเชื่อมต่อ", "Geen verbinding",
    "Brak połączenia", "Ingen anslutning", "Ingen tilkobling", "Ingen forbindelse", "Немає з’єднання")
add("popup.internet.noconnection.message",
    "The daily levels need today's date from the internet. Check your connection and try again.",
    "Les niveaux du jour ont besoin de la date fournie par Internet. Vérifie ta connexion et réessaie.",
    "Die Tageslevels brauchen das heutige Datum aus dem Internet. Prüfe deine Verbindung und versuch es noch mal.",
    "Для уровней дня нужна сегодняшняя дата из интернета. Проверь подключение и попробуй ещё раз.",
    "每日关卡需要从网络获取今天的日期。请检查网络连接后重试。",
    "Los niveles del día necesitan la fecha de hoy desde internet. Revisa tu conexión y vuelve a intentarlo.",
    "今日のレベルにはインターネットから今日の日付が必要です。接続を確認して、もう一度試してね。",
    "Päivän tasot tarvitsevat tämän päivän päivämäärän internetistä. Tarkista yhteytesi ja yritä uudelleen.",
    "오늘의 레벨은 인터넷에서 오늘 날짜를 받아와야 해요. 연결을 확인하고 다시 시도하세요.",
    "Günün seviyeleri için bugünün tarihi internetten alınmalı. Bağlantını kontrol edip tekrar dene.",
    "مرحله‌های روزانه تاریخ امروز را از اینترنت می‌گیرند. اتصالت را بررسی کن و دوباره امتحان کن.",
    "I livelli del giorno hanno bisogno della data di oggi da internet. Controlla la connessione e riprova.",
    "Os níveis do dia precisam da data de hoje pela internet. Verifique sua conexão e tente de novo.",
    "每日關卡需要從網路取得今天的日期。請檢查網路連線後再試一次。",
    "Tahap harian memerlukan tarikh hari ini daripada internet. Semak sambungan anda dan cuba lagi.",
    "تحتاج مستويات اليوم إلى تاريخ اليوم من الإنترنت. تحقّق من اتصالك وحاول مجددًا.",
    "ด่านประจำวันต้องใช้วันที่ของวันนี้จากอินเทอร์เน็ต ตรวจสอบการเชื่อมต่อแล้วลองอีกครั้ง",
    "De levels van de dag hebben de datum van vandaag van internet nodig. Controleer je verbinding en probeer het opnieuw.",
    "Poziomy dnia potrzebują dzisiejszej daty z internetu. Sprawdź połączenie i spróbuj ponownie.",
    "Dagens nivåer behöver dagens datum från internet. Kolla din anslutning och försök igen.",
    "Dagens nivåer trenger dagens dato fra internett. Sjekk tilkoblingen og prøv igjen.",
    "Dagens baner skal bruge dagens dato fra internettet. Tjek din forbindelse, og prøv igen.",
    "Для рівнів дня потрібна сьогоднішня дата з інтернету. Перевір з’єднання й спробуй ще раз.")
add("popup.internet.noconnection.button.ok.label", *OK)
add("unknownPatternWarning.title",
    "New rules ahead", "Nouvelles règles en vue", "Neue Regeln voraus", "Впереди новые правила", "前方有新规则",
    "Nuevas reglas a la vista", "新しいルールが登場", "Uusia sääntöjä tulossa", "새로운 규칙 등장", "Yeni kurallar seni bekliyor",
    "قانون‌های تازه در راه است", "Nuove regole in arrivo", "Novas regras pela frente", "前方有新規則",
    "Peraturan baharu menanti", "قواعد جديدة في الطريق", "มีกฎใหม่รออยู่", "Nieuwe regels op komst",
    "Nowe reguły przed tobą", "Nya regler väntar", "Nye regler venter", "Nye regler forude", "Попереду нові правила")
add("unknownPatternWarning.description",
    "Today's level mixes in rules from worlds you haven't reached yet. Give it a try anyway!",
    "Le niveau du jour mélange des règles de mondes que tu n'as pas encore atteints. Tente ta chance quand même !",
    "Das heutige Level mischt Regeln aus Welten, die du noch nicht erreicht hast. Probier es trotzdem!",
    "В уровне дня есть правила из миров, которые ещё впереди. Всё равно попробуй!",
    "今天的关卡混入了你还没到达的世界的规则。还是来试试吧！",
    "El nivel de hoy mezcla reglas de mundos a los que aún no has llegado. ¡Pruébalo de todos modos!",
    "今日のレベルには、まだたどり着いていないワールドのルールが混ざっています。それでも挑戦してみよう！",
    "Päivän tasossa on sääntöjä maailmoista, joihin et ole vielä päässyt. Kokeile silti!",
    "오늘의 레벨에는 아직 가 보지 않은 월드의 규칙이 섞여 있어요. 그래도 도전해 보세요!",
    "Bugünün seviyesinde henüz ulaşmadığın dünyalardan kurallar var. Yine de bir dene!",
    "مرحلهٔ امروز قانون‌هایی از دنیاهایی دارد که هنوز به آن‌ها نرسیده‌ای. باز هم امتحانش کن!",
    "Il livello di oggi mescola regole di mondi che non hai ancora raggiunto. Provaci lo stesso!",
    "O nível de hoje mistura regras de mundos que você ainda não alcançou. Tente mesmo assim!",
    "今天的關卡混入了你還沒到達的世界的規則。還是來試試吧！",
    "Tahap hari ini mencampurkan peraturan daripada dunia yang belum anda capai. Cubalah juga!",
    "يخلط مستوى اليوم قواعد من عوالم لم تصل إليها بعد. جرّبه على أي حال!",
    "ด่านวันนี้มีกฎจากโลกที่คุณยังไปไม่ถึง ลองเล่นดูก็ได้!",
    "Het level van vandaag mengt regels uit werelden die je nog niet hebt bereikt. Probeer het toch!",
    "Dzisiejszy poziom łączy reguły ze światów, których jeszcze nie znasz. Spróbuj mimo to!",
    "Dagens nivå blandar in regler från världar du inte har nått än. Testa ändå!",
    "Dagens nivå blander inn regler fra verdener du ikke har nådd ennå. Prøv likevel!",
    "Dagens bane blander regler fra verdener, du ikke har nået endnu. Prøv alligevel!",
    "У рівні дня є правила зі світів, які ще попереду. Усе одно спробуй!")
add("unknownPatternWarning.okButton",
    "Let's go!", "C'est parti !", "Los geht's!", "Поехали!", "开始吧！", "¡Vamos!", "やってみる！", "Mennään!",
    "도전해요!", "Hadi!", "بزن بریم!", "Andiamo!", "Vamos lá!", "開始吧！", "Jom!", "هيا بنا!", "ลุยเลย!", "Aan de slag!",
    "Do dzieła!", "Kör!", "Kjør!", "Kom så!", "Уперед!")
add("unknownPatternWarning.discardButton",
    "Don't show again", "Ne plus afficher", "Nicht mehr zeigen", "Больше не показывать", "不再显示",
    "No volver a mostrar", "今後表示しない", "Älä näytä uudelleen", "다시 보지 않기", "Bir daha gösterme",
    "دیگر نشان نده", "Non mostrare più", "Não mostrar de novo", "不再顯示", "Jangan tunjukkan lagi", "لا تعرض مجددًا",
    "ไม่ต้องแสดงอีก", "Niet meer tonen", "Nie pokazuj ponownie", "Visa inte igen", "Ikke vis igjen", "Vis ikke igen",
    "Більше не показувати")

# ---- The landing. ----

add("landing.message.pleaseWait",
    "One moment…", "Un instant…", "Einen Moment…", "Минутку…", "请稍候…", "Un momento…", "少々お待ちください…",
    "Hetkinen…", "잠시만요…", "Bir saniye…", "یک لحظه…", "Un attimo…", "Só um instante…", "請稍候…", "Sebentar…",
    "لحظة من فضلك…", "รอสักครู่…", "Even geduld…", "Chwileczkę…", "Ett ögonblick…", "Et øyeblikk…",
    "Et øjeblik…", "Хвилинку…")


# ---- The statistics screen. ----

add("stats.title",
    "Statistics", "Statistiques", "Statistiken", "Статистика", "统计", "Estadísticas", "統計", "Tilastot", "통계",
    "İstatistikler", "آمار", "Statistiche", "Estatísticas", "統計", "Statistik", "الإحصاءات", "สถิติ", "Statistieken",
    "Statystyki", "Statistik", "Statistikk", "Statistik", "Статистика")
add("stats.stars",
    "Stars", "Étoiles", "Sterne", "Звёзды", "星星", "Estrellas", "星", "Tähdet", "별", "Yıldızlar", "ستاره‌ها",
    "Stelle", "Estrelas", "星星", "Bintang", "النجوم", "ดาว", "Sterren", "Gwiazdki", "Stjärnor", "Stjerner",
    "Stjerner", "Зірки")
add("stats.goldCubes",
    "Gold cubes", "Cubes d'or", "Goldwürfel", "Золотые кубы", "黄金方块", "Cubos de oro", "ゴールドキューブ",
    "Kultakuutiot", "황금 큐브", "Altın küpler", "مکعب‌های طلایی", "Cubi d'oro", "Cubos de ouro", "黃金方塊",
    "Kiub emas", "المكعبات الذهبية", "ลูกบาศก์ทองคำ", "Gouden kubussen", "Złote sześciany", "Guldkuber",
    "Gullkuber", "Guldterninger", "Золоті куби")
add("stats.bestReaction",
    "Best reaction", "Meilleure réaction", "Beste Reaktion", "Лучшая реакция", "最快反应", "Mejor reacción",
    "最速反応", "Nopein reaktio", "최고 반응 속도", "En iyi tepki", "بهترین واکنش", "Miglior reazione",
    "Melhor reação", "最快反應", "Reaksi terpantas", "أسرع رد فعل", "ตอบสนองเร็วที่สุด", "Snelste reactie",
    "Najlepsza reakcja", "Snabbaste reaktion", "Raskeste reaksjon", "Hurtigste reaktion", "Найкраща реакція")
add("stats.bestReaction.none",
    "Not timed yet", "Pas encore mesurée", "Noch nicht gemessen", "Пока не измерена", "尚未测出", "Aún sin medir",
    "まだ記録なし", "Ei vielä mitattu", "아직 기록 없음", "Henüz ölçülmedi", "هنوز ثبت نشده", "Non ancora misurata",
    "Ainda não medida", "尚未測出", "Belum diukur", "لم يُقَس بعد", "ยังไม่ได้จับเวลา", "Nog niet gemeten",
    "Jeszcze nie zmierzono", "Inte mätt än", "Ikke målt ennå", "Ikke målt endnu", "Ще не виміряно")
add("stats.averageReaction",
    "Average reaction", "Réaction moyenne", "Mittlere Reaktion", "Средняя реакция", "平均反应", "Reacción media",
    "平均反応", "Keskimääräinen reaktio", "평균 반응 속도", "Ortalama tepki", "میانگین واکنش", "Reazione media",
    "Reação média", "平均反應", "Reaksi purata", "متوسط رد الفعل", "การตอบสนองเฉลี่ย", "Gemiddelde reactie",
    "Średnia reakcja", "Genomsnittlig reaktion", "Gjennomsnittlig reaksjon", "Gennemsnitlig reaktion",
    "Середня реакція")
add("stats.playTime",
    "Time played", "Temps de jeu", "Spielzeit", "Время в игре", "游戏时长", "Tiempo de juego", "プレイ時間", "Peliaika",
    "플레이 시간", "Oyun süresi", "زمان بازی", "Tempo di gioco", "Tempo de jogo", "遊戲時間", "Masa bermain",
    "مدة اللعب", "เวลาที่เล่น", "Speeltijd", "Czas gry", "Speltid", "Spilletid", "Spilletid", "Час у грі")
add("stats.collectibles",
    "Collection", "Collection", "Sammlung", "Коллекция", "收藏", "Colección", "コレクション", "Kokoelma", "컬렉션",
    "Koleksiyon", "مجموعه", "Collezione", "Coleção", "收藏", "Koleksi", "المجموعة", "คอลเลกชัน", "Verzameling",
    "Kolekcja", "Samling", "Samling", "Samling", "Колекція")
add("stats.deaths",
    "Defeats", "Défaites", "Niederlagen", "Поражения", "失败", "Derrotas", "ミス", "Tappiot", "패배", "Yenilgiler",
    "شکست‌ها", "Sconfitte", "Derrotas", "失敗", "Kekalahan", "الهزائم", "จำนวนครั้งที่แพ้", "Nederlagen", "Porażki",
    "Förluster", "Tap", "Nederlag", "Поразки")
add("stats.streak",
    "Best streak", "Meilleure série", "Beste Serie", "Лучшая серия", "最佳连胜", "Mejor racha", "最長連続クリア",
    "Paras putki", "최고 연속 기록", "En iyi seri", "بهترین رکورد پیاپی", "Miglior serie", "Melhor sequência",
    "最佳連勝", "Rentetan terbaik", "أفضل سلسلة", "สถิติต่อเนื่องสูงสุด", "Beste reeks", "Najlepsza seria",
    "Bästa svit", "Beste rekke", "Bedste stime", "Найкраща серія")
add("stats.streak.current",
    "Now", "En cours", "Aktuell", "Сейчас", "当前", "Actual", "現在", "Nyt", "현재", "Şu an", "اکنون", "Attuale",
    "Atual", "目前", "Semasa", "الحالية", "ปัจจุบัน", "Nu", "Obecna", "Nu", "Nå", "Nu", "Зараз")
add("stats.unit.ms",
    "ms", "ms", "ms", "мс", "毫秒", "ms", "ミリ秒", "ms", "ms", "ms", "میلی‌ثانیه", "ms", "ms", "毫秒", "ms",
    "مللي ثانية", "มิลลิวินาที", "ms", "ms", "ms", "ms", "ms", "мс")
add("stats.unit.minutes",
    "min", "min", "Min.", "мин", "分钟", "min", "分", "min", "분", "dk", "دقیقه", "min", "min", "分鐘", "min", "دقيقة",
    "นาที", "min", "min", "min", "min", "min", "хв")
add("stats.track.diamondsLeft",
    "{{COUNT}} <sprite=0> still to win", "Encore {{COUNT}} <sprite=0> à gagner", "Noch {{COUNT}} <sprite=0> zu gewinnen",
    "Ещё можно получить: {{COUNT}} <sprite=0>", "还可赢得 {{COUNT}} <sprite=0>", "Aún puedes ganar {{COUNT}} <sprite=0>",
    "あと {{COUNT}} <sprite=0> 獲得できる", "Vielä {{COUNT}} <sprite=0> voitettavana",
    "아직 {{COUNT}} <sprite=0> 더 얻을 수 있어요", "Kazanılacak {{COUNT}} <sprite=0> daha var",
    "هنوز {{COUNT}} <sprite=0> برای بردن مانده", "Ancora {{COUNT}} <sprite=0> da vincere",
    "Ainda dá para ganhar {{COUNT}} <sprite=0>", "還可贏得 {{COUNT}} <sprite=0>",
    "Masih ada {{COUNT}} <sprite=0> untuk dimenangi", "لا يزال بإمكانك ربح {{COUNT}} <sprite=0>",
    "ยังเก็บได้อีก {{COUNT}} <sprite=0>", "Nog {{COUNT}} <sprite=0> te winnen", "Jeszcze {{COUNT}} <sprite=0> do zdobycia",
    "{{COUNT}} <sprite=0> kvar att vinna", "{{COUNT}} <sprite=0> igjen å vinne", "{{COUNT}} <sprite=0> tilbage at vinde",
    "Ще можна отримати: {{COUNT}} <sprite=0>")


def main():
    packs.write_packs("Menu", TEXTS)


if __name__ == "__main__":
    main()
