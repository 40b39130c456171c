#!/usr/bin/env python3
"""The texts the game shows when something is wrong (another copy already running, content that cannot be read,
progress that cannot be saved) in all 23 languages, written to one "Notices" pack a language:

    content/tools/translations_notices.py

Each row lists the texts in the order of LANGUAGES. Informal address wherever the language allows it in games;
Brazilian Portuguese; Simplified Chinese for ZH and Traditional for ZHT; Bokmål for NO."""
import packs


LANGUAGES = packs.LANGUAGES

TEXTS = {}


def add(key, *texts):
    packs.add(TEXTS, key, *texts)


# ---- A second copy of the game on the same data folder. ----

add("notice.alreadyRunning.title",
    "Zintar 2 is already running", "Zintar 2 est déjà ouvert", "Zintar 2 läuft bereits", "Zintar 2 уже запущена",
    "Zintar 2 已在运行", "Zintar 2 ya está abierto", "Zintar 2 はすでに起動しています", "Zintar 2 on jo käynnissä",
    "Zintar 2가 이미 실행 중이에요", "Zintar 2 zaten açık", "Zintar 2 از قبل باز است", "Zintar 2 è già aperto",
    "Zintar 2 já está aberto", "Zintar 2 已在執行", "Zintar 2 sudah dibuka", "Zintar 2 قيد التشغيل بالفعل",
    "Zintar 2 เปิดอยู่แล้ว", "Zintar 2 draait al", "Zintar 2 jest już uruchomiony", "Zintar 2 körs redan",
    "Zintar 2 kjører allerede", "Zintar 2 kører allerede", "Zintar 2 уже запущена")
add("notice.alreadyRunning.text",
    "Another copy of the game is open with your progress. Close it first, then start the game again.",
    "Une autre copie du jeu est ouverte avec ta progression. Ferme-la d'abord, puis relance le jeu.",
    "Eine andere Kopie des Spiels ist mit deinem Spielstand geöffnet. Schließe sie zuerst und starte das Spiel "
    "dann neu.",
    "Другая копия игры уже открыта с твоим прогрессом. Сначала закрой её, а затем снова запусти игру.",
    "游戏的另一个副本正在使用你的进度运行。请先关闭它，然后重新启动游戏。",
    "Otra copia del juego está abierta con tu progreso. Ciérrala primero y luego vuelve a abrir el juego.",
    "もう一つのゲームがあなたのセーブデータで開いています。先にそれを閉じてから、ゲームをもう一度起動してください。",
    "Toinen pelin kopio on auki edistymiselläsi. Sulje se ensin ja käynnistä peli sitten uudelleen.",
    "다른 게임 창이 내 진행 상황으로 열려 있어요. 먼저 그 창을 닫은 다음 게임을 다시 시작해 주세요.",
    "Oyunun başka bir kopyası ilerlemenle birlikte açık. Önce onu kapat, sonra oyunu yeniden başlat.",
    "نسخهٔ دیگری از بازی با پیشرفت تو باز است. اول آن را ببند، بعد دوباره بازی را اجرا کن.",
    "Un'altra copia del gioco è aperta con i tuoi progressi. Chiudila prima, poi riavvia il gioco.",
    "Outra cópia do jogo está aberta com o seu progresso. Feche-a primeiro e depois abra o jogo de novo.",
    "遊戲的另一個副本正在使用你的進度執行。請先關閉它，然後重新啟動遊戲。",
    "Satu lagi salinan permainan sedang dibuka dengan kemajuan anda. Tutup salinan "
    "itu dahulu, kemudian mulakan permainan semula.",
    "نسخة أخرى من اللعبة مفتوحة بتقدّمك. أغلقها أولًا، ثم شغّل اللعبة من جديد.",
    "มีเกมอีกหน้าต่างหนึ่งเปิดอยู่พร้อมความคืบหน้าของคุณ ปิดหน้าต่างนั้นก่อน แล้วเปิดเกมใหม่อีกครั้ง",
    "Er is al een ander exemplaar van het spel open met jouw voortgang. Sluit dat eerst en start het spel daarna "
    "opnieuw.",
    "Inna kopia gry jest otwarta z twoimi postępami. Najpierw ją zamknij, a potem uruchom grę ponownie.",
    "En annan kopia av spelet är öppen med dina framsteg. Stäng den först och starta sedan spelet igen.",
    "En annen kopi av spillet er åpen med fremgangen din. Lukk den først, og start spillet på nytt.",
    "En anden kopi af spillet er åben med dine fremskridt. Luk den først, og start så spillet igen.",
    "Інша копія гри вже відкрита з твоїм прогресом. Спершу закрий її, а потім знову запусти гру.")

# ---- Content so broken that no level can be played. ----

add("notice.nothingToPlay.title",
    "The game cannot start", "Le jeu ne peut pas démarrer", "Das Spiel kann nicht starten",
    "Игра не может запуститься", "游戏无法启动", "El juego no puede iniciarse", "ゲームを起動できません",
    "Peli ei voi käynnistyä", "게임을 시작할 수 없어요", "Oyun başlatılamıyor", "بازی نمی‌تواند اجرا شود",
    "Il gioco non può avviarsi", "O jogo não pode ser iniciado", "遊戲無法啟動", "Permainan tidak dapat dimulakan",
    "لا يمكن تشغيل اللعبة", "ไม่สามารถเริ่มเกมได้", "Het spel kan niet starten", "Nie można uruchomić gry",
    "Spelet kan inte starta", "Spillet kan ikke starte", "Spillet kan ikke starte", "Гра не може запуститися")
add("notice.nothingToPlay.text",
    "The game's files are damaged, so there is nothing to play. Reinstall the game to repair them.",
    "Les fichiers du jeu sont endommagés : il n'y a rien à jouer. Réinstalle le jeu pour les réparer.",
    "Die Dateien des Spiels sind beschädigt, daher gibt es nichts zu spielen. Installiere das Spiel neu, um sie "
    "zu reparieren.",
    "Файлы игры повреждены, поэтому играть не во что. Переустанови игру, чтобы их восстановить.",
    "游戏文件已损坏，因此没有可玩的内容。请重新安装游戏以修复。",
    "Los archivos del juego están dañados, así que no hay nada que jugar. Reinstala el juego para repararlos.",
    "ゲームのファイルが壊れているため、遊べる内容がありません。ゲームを再インストールして修復してください。",
    "Pelin tiedostot ovat vahingoittuneet, joten pelattavaa ei ole. Asenna peli uudelleen korjataksesi ne.",
    "게임 파일이 손상되어 플레이할 수 있는 내용이 없어요. 게임을 다시 설치해서 복구해 주세요.",
    "Oyun dosyaları hasarlı, bu yüzden oynanacak bir şey yok. Onarmak için oyunu yeniden yükle.",
    "فایل‌های بازی آسیب دیده‌اند و چیزی برای بازی کردن نیست. برای درست کردنشان بازی را دوباره نصب کن.",
    "I file del gioco sono danneggiati, quindi non c'è niente da giocare. Reinstalla il gioco per ripararli.",
    "Os arquivos do jogo estão danificados, então não há nada para jogar. Reinstale o jogo para corrigi-los.",
    "遊戲檔案已損毀，因此沒有可玩的內容。請重新安裝遊戲以修復。",
    "Fail permainan telah rosak, jadi tiada apa-apa untuk dimainkan. Pasang semula permainan untuk membaikinya.",
    "ملفات اللعبة تالفة، لذا لا يوجد ما يمكن لعبه. أعد تثبيت اللعبة لإصلاحها.",
    "ไฟล์ของเกมเสียหาย จึงไม่มีอะไรให้เล่น ติดตั้งเกมใหม่เพื่อซ่อมแซมไฟล์",
    "De bestanden van het spel zijn beschadigd, dus er valt niets te spelen. Installeer het spel opnieuw om ze te "
    "herstellen.",
    "Pliki gry są uszkodzone, więc nie ma w co grać. Zainstaluj grę ponownie, aby je naprawić.",
    "Spelets filer är skadade, så det finns inget att spela. Installera om spelet för att reparera dem.",
    "Spillets filer er skadet, så det er ingenting å spille. Installer spillet på nytt for å reparere dem.",
    "Spillets filer er beskadigede, så der er intet at spille. Geninstaller spillet for at reparere dem.",
    "Файли гри пошкоджені, тож грати немає в що. Перевстанови гру, щоб їх відновити.")

add("notice.closeHint",
    "Press any key or click to close.", "Appuie sur une touche ou clique pour fermer.",
    "Drücke eine beliebige Taste oder klicke, um zu schließen.", "Нажми любую клавишу или щёлкни, чтобы закрыть.",
    "按任意键或点击即可关闭。", "Pulsa cualquier tecla o haz clic para cerrar.", "いずれかのキーを押すかクリックすると閉じます。",
    "Sulje painamalla mitä tahansa näppäintä tai napsauttamalla.", "아무 키나 누르거나 클릭하면 닫혀요.",
    "Kapatmak için herhangi bir tuşa bas ya da tıkla.", "برای بستن، هر کلیدی را بزن یا کلیک کن.",
    "Premi un tasto qualsiasi o fai clic per chiudere.", "Pressione qualquer tecla ou clique para fechar.",
    "按任意鍵或點擊即可關閉。", "Tekan sebarang kekunci atau klik untuk menutup.", "اضغط أي مفتاح أو انقر للإغلاق.",
    "กดปุ่มใดก็ได้หรือคลิกเพื่อปิด", "Druk op een toets of klik om te sluiten.",
    "Naciśnij dowolny klawisz lub kliknij, aby zamknąć.", "Tryck på valfri tangent eller klicka för att stänga.",
    "Trykk på en tast eller klikk for å lukke.", "Tryk på en vilkårlig tast eller klik for at lukke.",
    "Натисни будь-яку клавішу або клацни, щоб закрити.")

# ---- The banner over play while something is wrong. ----

add("notice.contentBroken",
    "Some of the game's files could not be read: parts of the game may be missing.",
    "Certains fichiers du jeu n'ont pas pu être lus : des parties du jeu peuvent manquer.",
    "Einige Dateien des Spiels konnten nicht gelesen werden: Teile des Spiels fehlen womöglich.",
    "Некоторые файлы игры не удалось прочитать: части игры могут отсутствовать.",
    "部分游戏文件无法读取：游戏的某些内容可能缺失。",
    "No se pudieron leer algunos archivos del juego: puede que falten partes del juego.",
    "ゲームのファイルの一部を読み込めませんでした。ゲームの一部が欠けている可能性があります。",
    "Joitakin pelin tiedostoja ei voitu lukea: osa pelistä voi puuttua.",
    "일부 게임 파일을 읽을 수 없었어요. 게임의 일부가 빠져 있을 수 있어요.",
    "Oyunun bazı dosyaları okunamadı: oyunun bazı kısımları eksik olabilir.",
    "برخی از فایل‌های بازی خوانده نشدند: ممکن است بخش‌هایی از بازی وجود نداشته باشد.",
    "Alcuni file del gioco non sono stati letti: potrebbero mancare parti del gioco.",
    "Alguns arquivos do jogo não puderam ser lidos: partes do jogo podem estar faltando.",
    "部分遊戲檔案無法讀取：遊戲的某些內容可能缺少。",
    "Sesetengah fail permainan tidak dapat dibaca: beberapa bahagian permainan mungkin hilang.",
    "تعذّرت قراءة بعض ملفات اللعبة: قد تكون أجزاء من اللعبة ناقصة.",
    "อ่านไฟล์ของเกมบางไฟล์ไม่ได้ บางส่วนของเกมอาจหายไป",
    "Sommige bestanden van het spel konden niet worden gelezen: er kunnen delen van het spel ontbreken.",
    "Nie udało się odczytać niektórych plików gry: może brakować części gry.",
    "Vissa av spelets filer kunde inte läsas: delar av spelet kan saknas.",
    "Noen av spillets filer kunne ikke leses: deler av spillet kan mangle.",
    "Nogle af spillets filer kunne ikke læses: dele af spillet mangler måske.",
    "Деякі файли гри не вдалося прочитати: частини гри можуть бути відсутні.")
add("notice.cannotSave",
    "Your progress cannot be saved right now. The game keeps trying.",
    "Ta progression ne peut pas être sauvegardée pour l'instant. Le jeu continue d'essayer.",
    "Dein Spielstand kann gerade nicht gespeichert werden. Das Spiel versucht es weiter.",
    "Сейчас не удаётся сохранить твой прогресс. Игра продолжает попытки.",
    "暂时无法保存你的进度。游戏会继续尝试。",
    "Ahora mismo no se puede guardar tu progreso. El juego lo sigue intentando.",
    "現在、進行状況を保存できません。ゲームは保存を試み続けます。",
    "Edistymistäsi ei voi tallentaa juuri nyt. Peli yrittää edelleen.",
    "지금은 진행 상황을 저장할 수 없어요. 게임이 계속 다시 시도해요.",
    "İlerlemen şu anda kaydedilemiyor. Oyun denemeye devam ediyor.",
    "فعلاً نمی‌شود پیشرفتت را ذخیره کرد. بازی همچنان تلاش می‌کند.",
    "Al momento non è possibile salvare i tuoi progressi. Il gioco continua a provarci.",
    "Não é possível salvar o seu progresso agora. O jogo continua tentando.",
    "暫時無法儲存你的進度。遊戲會繼續嘗試。",
    "Kemajuan anda tidak dapat disimpan sekarang. Permainan terus mencuba.",
    "لا يمكن حفظ تقدّمك الآن. تواصل اللعبة المحاولة.",
    "ตอนนี้ไม่สามารถบันทึกความคืบหน้าของคุณได้ เกมจะพยายามต่อไป",
    "Je voortgang kan nu niet worden opgeslagen. Het spel blijft het proberen.",
    "Nie można teraz zapisać twoich postępów. Gra wciąż próbuje.",
    "Dina framsteg kan inte sparas just nu. Spelet fortsätter att försöka.",
    "Fremgangen din kan ikke lagres akkurat nå. Spillet fortsetter å prøve.",
    "Dine fremskridt kan ikke gemmes lige nu. Spillet bliver ved med at prøve.",
    "Зараз не вдається зберегти твій прогрес. Гра продовжує спроби.")


def main():
    packs.write_packs("Notices", TEXTS)


if __name__ == "__main__":
    main()
