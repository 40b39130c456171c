"""The texts of the end of a level (continue offer, game over, victory, gold cube, unlock popup), the
diamonds reward, the daily gift, the twist explanations and the end-of-level buttons, in the order of
LANGUAGES. Writes one "Results" pack a language: python3 content/tools/translations_results.py

Numbers come in as variables ({{STEPS}}, {{STARS}}) after a colon, so that no language needs a plural
form; "#141414" marks the emphasised number, which a theme may recolour."""
import packs

LANGUAGES = packs.LANGUAGES

STEPS = "<color=#141414><b>{{STEPS}}</b></color>"

TEXTS = {
    # ---- The continue offer and the game over ----
    "game.gameover.continue.title": [
        "Keep going?", "On continue ?", "Weitermachen?", "Продолжим?", "继续吗？", "¿Sigues?", "続ける？",
        "Jatketaanko?", "계속할까요?", "Devam edecek misin?", "ادامه می‌دهی؟", "Continui?", "Continuar?", "繼續嗎？",
        "Teruskan?", "هل تتابع؟", "เล่นต่อไหม", "Doorgaan?", "Grasz dalej?", "Fortsätta?", "Fortsette?",
        "Fortsætte?", "Продовжимо?"],
    "game.gameover.continue.button": [
        "Continue", "Continuer", "Weiter", "Продолжить", "继续", "Continuar", "続ける", "Jatka", "계속하기",
        "Devam et", "ادامه", "Continua", "Continuar", "繼續", "Teruskan", "متابعة", "เล่นต่อ", "Doorgaan",
        "Kontynuuj", "Fortsätt", "Fortsett", "Fortsæt", "Продовжити"],
    "game.gameover.remainingComplete.text": [
        "Rooms left to complete the level: " + STEPS,
        "Salles restantes pour finir le niveau : " + STEPS,
        "Räume bis zum Abschluss des Levels: " + STEPS,
        "До конца уровня осталось комнат: " + STEPS,
        "距离完成本关还剩房间：" + STEPS,
        "Salas que faltan para completar el nivel: " + STEPS,
        "レベルクリアまでの残り部屋：" + STEPS,
        "Huoneita jäljellä tason läpäisyyn: " + STEPS,
        "레벨 완료까지 남은 방: " + STEPS,
        "Seviyeyi bitirmek için kalan oda: " + STEPS,
        "اتاق‌های باقی‌مانده تا پایان مرحله: " + STEPS,
        "Stanze che mancano per completare il livello: " + STEPS,
        "Salas que faltam para completar o nível: " + STEPS,
        "距離完成本關還剩房間：" + STEPS,
        "Bilik yang tinggal untuk menamatkan tahap: " + STEPS,
        "الغرف المتبقية لإكمال المستوى: " + STEPS,
        "ห้องที่เหลือก่อนผ่านด่าน: " + STEPS,
        "Kamers tot het einde van het level: " + STEPS,
        "Pokoje do ukończenia poziomu: " + STEPS,
        "Rum kvar till att klara nivån: " + STEPS,
        "Rom igjen til å fullføre nivået: " + STEPS,
        "Rum tilbage til at klare banen: " + STEPS,
        "До кінця рівня залишилося кімнат: " + STEPS],
    "game.gameover.remainingStars.text": [
        "Rooms left for star {{STARS}}: " + STEPS,
        "Salles restantes pour l'étoile {{STARS}} : " + STEPS,
        "Räume bis zu Stern {{STARS}}: " + STEPS,
        "До звезды {{STARS}} осталось комнат: " + STEPS,
        "距离第 {{STARS}} 颗星还剩房间：" + STEPS,
        "Salas que faltan para la estrella {{STARS}}: " + STEPS,
        "星{{STARS}}つ目までの残り部屋：" + STEPS,
        "Huoneita jäljellä tähteen {{STARS}}: " + STEPS,
        "별 {{STARS}}개까지 남은 방: " + STEPS,
        "{{STARS}}. yıldız için kalan oda: " + STEPS,
        "اتاق‌های باقی‌مانده تا ستارهٔ {{STARS}}: " + STEPS,
        "Stanze che mancano alla stella {{STARS}}: " + STEPS,
        "Salas que faltam para a estrela {{STARS}}: " + STEPS,
        "距離第 {{STARS}} 顆星還剩房間：" + STEPS,
        "Bilik yang tinggal untuk bintang {{STARS}}: " + STEPS,
        "الغرف المتبقية للنجمة {{STARS}}: " + STEPS,
        "ห้องที่เหลือก่อนได้ดาวดวงที่ {{STARS}}: " + STEPS,
        "Kamers tot ster {{STARS}}: " + STEPS,
        "Pokoje do gwiazdki {{STARS}}: " + STEPS,
        "Rum kvar till stjärna {{STARS}}: " + STEPS,
        "Rom igjen til stjerne {{STARS}}: " + STEPS,
        "Rum tilbage til stjerne {{STARS}}: " + STEPS,
        "До зірки {{STARS}} залишилося кімнат: " + STEPS],
    "victory.money.nothanks.label": [
        "No thanks", "Non merci", "Nein danke", "Нет, спасибо", "不用了", "No, gracias", "やめておく", "Ei kiitos",
        "괜찮아요", "Hayır, teşekkürler", "نه، ممنون", "No, grazie", "Não, obrigado", "不用了", "Tidak, terima kasih",
        "لا، شكرًا", "ไม่เป็นไร", "Nee, bedankt", "Nie, dziękuję", "Nej tack", "Nei takk", "Nej tak", "Ні, дякую"],
    "continue.nogonext.label": [
        "No, end the level", "Non, finir le niveau", "Nein, Level beenden", "Нет, завершить уровень", "不了，结束本关",
        "No, terminar el nivel", "いいえ、レベルを終える", "Ei, lopeta taso", "아니요, 레벨 끝내기", "Hayır, seviyeyi bitir",
        "نه، پایان مرحله", "No, termina il livello", "Não, terminar o nível", "不了，結束本關", "Tidak, tamatkan tahap",
        "لا، أنهِ المستوى", "ไม่ จบด่านเลย", "Nee, level afronden", "Nie, zakończ poziom", "Nej, avsluta nivån",
        "Nei, avslutt nivået", "Nej, afslut banen", "Ні, завершити рівень"],
    "game.victory.completed.text": [
        "Level complete!", "Niveau terminé !", "Level geschafft!", "Уровень пройден!", "关卡完成！", "¡Nivel superado!",
        "レベルクリア！", "Taso läpäisty!", "레벨 완료!", "Seviye tamamlandı!", "مرحله تمام شد!", "Livello completato!",
        "Nível concluído!", "關卡完成！", "Tahap selesai!", "اكتمل المستوى!", "ผ่านด่านแล้ว!", "Level gehaald!",
        "Poziom ukończony!", "Nivån klar!", "Nivået er fullført!", "Banen er klaret!", "Рівень пройдено!"],
    # The banner over the continue offer: the room is lost, the level not yet.
    "game.gameover.continue.banner": [
        "Oops!", "Oups !", "Hoppla!", "Упс!", "哎呀！", "¡Uy!", "おっと！", "Hups!", "이런!", "Eyvah!", "ای وای!",
        "Ops!", "Ops!", "哎呀！", "Alamak!", "أوه، لا!", "อุ๊ย!", "Oeps!", "Ups!", "Hoppsan!", "Oisann!", "Ups!",
        "Ой!"],
    "game.gameover.gameover.text": [
        "Game over", "Partie terminée", "Spiel vorbei", "Игра окончена", "游戏结束", "Fin de la partida", "ゲームオーバー",
        "Peli päättyi", "게임 오버", "Oyun bitti", "بازی تمام شد", "Partita finita", "Fim de jogo", "遊戲結束",
        "Permainan tamat", "انتهت اللعبة", "จบเกม", "Game over", "Koniec gry", "Spelet är slut", "Spillet er over",
        "Spillet er slut", "Гру закінчено"],
    # ---- The victory ----
    "victory.congrats.title": [
        "Well done!", "Bravo !", "Gut gemacht!", "Отлично!", "干得好！", "¡Bien hecho!", "やったね！", "Hienoa!",
        "잘했어요!", "Harika!", "آفرین!", "Ben fatto!", "Mandou bem!", "做得好！", "Syabas!", "أحسنت!", "เยี่ยมมาก!",
        "Goed gedaan!", "Świetnie!", "Bra jobbat!", "Godt gjort!", "Godt klaret!", "Чудово!"],
    "victory.tapToContinue.text": [
        "Tap anywhere to continue", "Touche l'écran pour continuer", "Tippe irgendwo, um weiterzumachen",
        "Нажми в любом месте, чтобы продолжить", "点击任意位置继续", "Toca en cualquier lugar para continuar",
        "どこかをタップして続ける", "Jatka napauttamalla mihin tahansa", "아무 곳이나 눌러 계속하세요",
        "Devam etmek için herhangi bir yere dokun", "برای ادامه روی هر جای صفحه بزن", "Tocca un punto qualsiasi per continuare",
        "Toque em qualquer lugar para continuar", "點擊任意位置繼續", "Ketik di mana-mana untuk teruskan",
        "اضغط في أي مكان للمتابعة", "แตะที่ใดก็ได้เพื่อไปต่อ", "Tik ergens om verder te gaan",
        "Dotknij dowolnego miejsca, aby kontynuować", "Tryck var som helst för att fortsätta",
        "Trykk hvor som helst for å fortsette", "Tryk hvor som helst for at fortsætte",
        "Торкнися будь-де, щоб продовжити"],
    "victory.rooms.label": [
        "Rooms", "Salles", "Räume", "Комнаты", "房间", "Salas", "部屋", "Huoneet", "방", "Oda", "اتاق‌ها", "Stanze",
        "Salas", "房間", "Bilik", "الغرف", "ห้อง", "Kamers", "Pokoje", "Rum", "Rom", "Rum", "Кімнати"],
    # ---- The gold cube ----
    "goldcube.congrats.title": [
        "Gold cube!", "Cube d'or !", "Goldwürfel!", "Золотой куб!", "黄金方块！", "¡Cubo de oro!", "ゴールドキューブ！",
        "Kultakuutio!", "황금 큐브!", "Altın küp!", "مکعب طلایی!", "Cubo d'oro!", "Cubo de ouro!", "黃金方塊！",
        "Kiub emas!", "المكعب الذهبي!", "ลูกบาศก์ทองคำ!", "Gouden kubus!", "Złoty sześcian!", "Guldkub!", "Gullkube!",
        "Guldterning!", "Золотий куб!"],
    "goldcube.win1.text": [
        "Three stars without a single continue.", "Trois étoiles sans jamais continuer.",
        "Drei Sterne ohne ein einziges Weiterspielen.", "Три звезды без единого продолжения.", "一次都没有续关就拿到三颗星。",
        "Tres estrellas sin continuar ni una vez.", "一度もコンティニューせずに星3つ。", "Kolme tähteä ilman yhtään jatkoa.",
        "한 번도 이어 하지 않고 별 세 개.", "Hiç devam etmeden üç yıldız.", "سه ستاره بدون حتی یک بار ادامه دادن.",
        "Tre stelle senza mai continuare.", "Três estrelas sem continuar nenhuma vez.", "一次都沒有接關就拿到三顆星。",
        "Tiga bintang tanpa sekali pun meneruskan.", "ثلاث نجوم دون أي متابعة.", "สามดาวโดยไม่เล่นต่อเลยสักครั้ง",
        "Drie sterren zonder één keer door te gaan.", "Trzy gwiazdki bez ani jednej kontynuacji.",
        "Tre stjärnor utan att fortsätta en enda gång.", "Tre stjerner uten å fortsette en eneste gang.",
        "Tre stjerner uden at fortsætte en eneste gang.", "Три зірки без жодного продовження."],
    "goldcube.win2.text": [
        "This level now shines in gold.", "Ce niveau brille désormais d'or.", "Dieses Level glänzt jetzt golden.",
        "Теперь этот уровень сияет золотом.", "这一关现在闪耀着金光。", "Ahora este nivel brilla en oro.",
        "このレベルは金色に輝くよ。", "Tämä taso kimaltaa nyt kultaisena.", "이제 이 레벨이 금빛으로 빛나요.",
        "Bu seviye artık altın gibi parlıyor.", "این مرحله حالا طلایی می‌درخشد.", "Ora questo livello brilla d'oro.",
        "Agora este nível brilha em ouro.", "這一關現在閃耀著金光。", "Tahap ini kini bersinar keemasan.",
        "هذا المستوى يلمع الآن بالذهب.", "ด่านนี้เปล่งประกายสีทองแล้ว", "Dit level glanst nu van goud.",
        "Ten poziom lśni teraz złotem.", "Den här nivån glänser nu i guld.", "Dette nivået skinner nå i gull.",
        "Denne bane skinner nu af guld.", "Тепер цей рівень сяє золотом."],
    # ---- The unlock popup ----
    "unlock.congrats.title": [
        "Unlocked!", "Débloqué !", "Freigeschaltet!", "Открыто!", "已解锁！", "¡Desbloqueado!", "解放！", "Avattu!",
        "잠금 해제!", "Kilit açıldı!", "باز شد!", "Sbloccato!", "Desbloqueado!", "已解鎖！", "Dibuka!", "تم الفتح!",
        "ปลดล็อกแล้ว!", "Ontgrendeld!", "Odblokowano!", "Upplåst!", "Låst opp!", "Låst op!", "Відкрито!"],
    "unlock.description.extra.text": [
        "You opened a new world of the Extra track:", "Tu as ouvert un nouveau monde du parcours Bonus :",
        "Du hast eine neue Welt der Strecke Extra freigeschaltet:", "Открыт новый мир маршрута «Бонус»:",
        "你解锁了“额外”路线的新世界：", "Has abierto un nuevo mundo de la ruta Extra:",
        "エクストラコースの新しいワールドが開いたよ：", "Avasit uuden maailman Lisäradalla:",
        "엑스트라 코스의 새 월드가 열렸어요:", "Ekstra parkurunda yeni bir dünyanın kilidini açtın:",
        "دنیای تازه‌ای از مسیر اضافی را باز کردی:", "Hai aperto un nuovo mondo del percorso Extra:",
        "Você abriu um novo mundo da trilha Extra:", "你解鎖了「額外」路線的新世界：",
        "Anda membuka dunia baharu dalam laluan Tambahan:", "لقد فتحت عالمًا جديدًا في المسار الإضافي:",
        "คุณปลดล็อกโลกใหม่ในเส้นทางพิเศษแล้ว:", "Je hebt een nieuwe wereld van de route Extra geopend:",
        "Odblokowano nowy świat ścieżki „Dodatkowa”:", "Du har låst upp en ny värld på extrabanan:",
        "Du har låst opp en ny verden på ekstraløypa:", "Du har låst en ny verden op på ekstraruten:",
        "Відкрито новий світ маршруту «Бонус»:"],
    "unlock.description.challenge.text": [
        "You opened a new level of the Challenge track:", "Tu as ouvert un nouveau niveau du parcours Défi :",
        "Du hast ein neues Level der Strecke Herausforderung freigeschaltet:",
        "Открыт новый уровень маршрута «Испытание»:", "你解锁了“挑战”路线的新关卡：",
        "Has abierto un nuevo nivel de la ruta Desafío:", "チャレンジコースの新しいレベルが開いたよ：",
        "Avasit uuden tason Haasteradalla:", "챌린지 코스의 새 레벨이 열렸어요:",
        "Meydan okuma parkurunda yeni bir seviyenin kilidini açtın:", "مرحلهٔ تازه‌ای از مسیر چالش را باز کردی:",
        "Hai aperto un nuovo livello del percorso Sfida:", "Você abriu um novo nível da trilha Desafio:",
        "你解鎖了「挑戰」路線的新關卡：", "Anda membuka tahap baharu dalam laluan Cabaran:",
        "لقد فتحت مستوى جديدًا في مسار التحدي:", "คุณปลดล็อกด่านใหม่ในเส้นทางท้าทายแล้ว:",
        "Je hebt een nieuw level van de Uitdagingsroute geopend:", "Odblokowano nowy poziom ścieżki „Wyzwanie”:",
        "Du har låst upp en ny nivå på utmaningsbanan:", "Du har låst opp et nytt nivå på utfordringsløypa:",
        "Du har låst en ny bane op på udfordringsruten:", "Відкрито новий рівень маршруту «Випробування»:"],
    "unlock.goToIt.button": [
        "Go there", "J'y vais", "Dorthin", "Перейти", "前往", "Ir allí", "行ってみる", "Mene sinne", "바로 가기", "Oraya git",
        "برو آنجا", "Vai lì", "Ir para lá", "前往", "Pergi ke sana", "اذهب إليه", "ไปเลย", "Ga erheen", "Przejdź tam",
        "Gå dit", "Gå dit", "Gå derhen", "Перейти"],
    "unlock.notNow.button": [
        "Not now", "Pas maintenant", "Nicht jetzt", "Не сейчас", "以后再说", "Ahora no", "あとで", "Ei nyt", "나중에",
        "Şimdi değil", "الان نه", "Non ora", "Agora não", "以後再說", "Bukan sekarang", "ليس الآن", "ไว้ทีหลัง",
        "Niet nu", "Nie teraz", "Inte nu", "Ikke nå", "Ikke nu", "Не зараз"],
    # ---- The diamonds reward and the daily gift ----
    "victory.money.congrats.title": [
        "Congratulations!", "Félicitations !", "Glückwunsch!", "Поздравляем!", "恭喜！", "¡Enhorabuena!", "おめでとう！",
        "Onneksi olkoon!", "축하해요!", "Tebrikler!", "تبریک!", "Complimenti!", "Parabéns!", "恭喜！", "Tahniah!",
        "تهانينا!", "ยินดีด้วย!", "Gefeliciteerd!", "Gratulacje!", "Grattis!", "Gratulerer!", "Tillykke!", "Вітаємо!"],
    "victory.money.dailyBonus.text": [
        "Here is your daily gift", "Voici ton cadeau du jour", "Hier ist dein tägliches Geschenk",
        "Вот твой ежедневный подарок", "这是你的每日礼物", "Aquí tienes tu regalo diario", "今日のプレゼントだよ",
        "Tässä päivän lahjasi", "오늘의 선물이에요", "İşte günlük hediyen", "این هم هدیهٔ امروزت",
        "Ecco il tuo regalo del giorno", "Aqui está seu presente do dia", "這是你的每日禮物", "Ini hadiah harian anda",
        "إليك هديتك اليومية", "นี่คือของขวัญประจำวันของคุณ", "Hier is je dagelijkse cadeau",
        "Oto twój codzienny prezent", "Här är din dagliga gåva", "Her er den daglige gaven din",
        "Her er din daglige gave", "Ось твій щоденний подарунок"],
    "victory.money.purchase.text": [
        "Diamonds, just for you", "Des diamants rien que pour toi", "Diamanten, nur für dich", "Алмазы специально для тебя",
        "送给你的钻石", "Diamantes solo para ti", "あなたへのダイヤだよ", "Timantteja juuri sinulle", "특별히 준비한 다이아몬드",
        "Sadece sana özel elmaslar", "الماس‌هایی فقط برای تو", "Diamanti solo per te", "Diamantes só para você",
        "送給你的鑽石", "Berlian khas untuk anda", "ماسات خاصة بك", "เพชรสำหรับคุณโดยเฉพาะ", "Diamanten, speciaal voor jou",
        "Diamenty specjalnie dla ciebie", "Diamanter bara till dig", "Diamanter bare til deg", "Diamanter kun til dig",
        "Діаманти спеціально для тебе"],
    "victory.money.levelCompleted.youwin.text": [
        "You won diamonds", "Tu as gagné des diamants", "Du hast Diamanten gewonnen", "Ты получаешь алмазы",
        "你赢得了钻石", "Has ganado diamantes", "ダイヤを手に入れた", "Voitit timantteja", "다이아몬드를 얻었어요",
        "Elmas kazandın", "الماس بردی", "Hai vinto dei diamanti", "Você ganhou diamantes", "你贏得了鑽石",
        "Anda memenangi berlian", "لقد ربحت ماسات", "คุณได้รับเพชร", "Je hebt diamanten gewonnen",
        "Zdobywasz diamenty", "Du har vunnit diamanter", "Du har vunnet diamanter", "Du har vundet diamanter",
        "Ти отримуєш діаманти"],
    "dailyGift.info.text": [
        "Tap the gift to open it", "Touche le cadeau pour l'ouvrir", "Tippe auf das Geschenk, um es zu öffnen",
        "Нажми на подарок, чтобы открыть его", "点击礼物打开", "Toca el regalo para abrirlo", "プレゼントをタップして開けよう",
        "Avaa lahja napauttamalla", "선물을 눌러 열어 보세요", "Açmak için hediyeye dokun", "روی هدیه بزن تا باز شود",
        "Tocca il regalo per aprirlo", "Toque no presente para abri-lo", "點擊禮物打開", "Ketik hadiah untuk membukanya",
        "اضغط على الهدية لفتحها", "แตะของขวัญเพื่อเปิด", "Tik op het cadeau om het te openen",
        "Dotknij prezentu, aby go otworzyć", "Tryck på gåvan för att öppna den", "Trykk på gaven for å åpne den",
        "Tryk på gaven for at åbne den", "Торкнися подарунка, щоб відкрити його"],
    # The time left until the next gift follows on the line below.
    "dailyGift.timer.label": [
        "Next gift in", "Prochain cadeau dans", "Nächstes Geschenk in", "Следующий подарок через", "距下一个礼物还有",
        "Siguiente regalo en", "次のプレゼントまで", "Aikaa seuraavaan lahjaan", "다음 선물까지", "Sonraki hediyeye kalan",
        "تا هدیهٔ بعدی", "Prossimo regalo tra", "Próximo presente em", "距下一個禮物還有", "Hadiah seterusnya dalam",
        "الهدية التالية بعد", "ของขวัญชิ้นถัดไปในอีก", "Volgend cadeau over", "Następny prezent za", "Nästa gåva om",
        "Neste gave om", "Næste gave om", "Наступний подарунок через"],
    # ---- The twists of a level ----
    "twistsTutorial.title": [
        "This level's twists", "Les variantes de ce niveau", "Die Kniffe dieses Levels", "Особенности этого уровня",
        "本关的特殊玩法", "Las variantes de este nivel", "このレベルのギミック", "Tämän tason erikoisuudet",
        "이 레벨의 기믹", "Bu seviyenin sürprizleri", "ترفندهای این مرحله", "Le varianti di questo livello",
        "As variações deste nível", "本關的特殊玩法", "Kejutan tahap ini", "مفاجآت هذا المستوى", "ลูกเล่นของด่านนี้",
        "De wendingen van dit level", "Utrudnienia tego poziomu", "Den här nivåns knep", "Vriene på dette nivået",
        "Banens vendinger", "Особливості цього рівня"],
    "twistsTutorial.okButton": [
        "Got it!", "Compris !", "Verstanden!", "Понятно!", "知道了！", "¡Entendido!", "わかった！", "Selvä!", "알겠어요!",
        "Anladım!", "فهمیدم!", "Capito!", "Entendi!", "知道了！", "Faham!", "فهمت!", "เข้าใจแล้ว!", "Begrepen!",
        "Rozumiem!", "Uppfattat!", "Skjønner!", "Forstået!", "Зрозуміло!"],
    "twistsTutorial.discardButton": [
        "Don't show again", "Ne plus afficher", "Nicht mehr zeigen", "Больше не показывать", "不再显示", "No volver a mostrar",
        "今後表示しない", "Älä näytä uudelleen", "다시 보지 않기", "Bir daha gösterme", "دیگر نشان نده", "Non mostrare più",
        "Não mostrar de novo", "不再顯示", "Jangan tunjukkan lagi", "لا تعرض مجددًا", "ไม่ต้องแสดงอีก", "Niet meer tonen",
        "Nie pokazuj ponownie", "Visa inte igen", "Ikke vis igjen", "Vis ikke igen", "Більше не показувати"],
    "twistsTutorial.new.label": [
        "New", "Nouveau", "Neu", "Новое", "新", "Nuevo", "NEW", "Uusi", "NEW", "Yeni", "جدید", "Nuovo", "Novo", "新",
        "Baharu", "جديد", "ใหม่", "Nieuw", "Nowe", "Ny", "Ny", "Ny", "Нове"],
    "game.twists.help.text": [
        "Tap a twist to read about it", "Touche une variante pour la découvrir", "Tippe auf einen Kniff, um mehr zu erfahren",
        "Нажми на особенность, чтобы узнать о ней", "点击特殊玩法了解详情", "Toca una variante para leer sobre ella",
        "ギミックをタップすると説明が見られるよ", "Napauta erikoisuutta lukeaksesi siitä", "기믹을 눌러 설명을 보세요",
        "Okumak için bir sürprize dokun", "روی یک ترفند بزن تا درباره‌اش بخوانی", "Tocca una variante per saperne di più",
        "Toque numa variação para saber mais", "點擊特殊玩法了解詳情", "Ketik satu kejutan untuk membaca tentangnya",
        "اضغط على مفاجأة لتقرأ عنها", "แตะลูกเล่นเพื่ออ่านรายละเอียด", "Tik op een wending om erover te lezen",
        "Dotknij utrudnienia, aby o nim przeczytać", "Tryck på ett knep för att läsa om det",
        "Trykk på en vri for å lese om den", "Tryk på en vending for at læse om den",
        "Торкнися особливості, щоб дізнатися про неї"],
    "twistedLevelTutorial.title": [
        "A level with twists", "Un niveau à variantes", "Ein Level mit Kniffen", "Уровень с особенностями",
        "带特殊玩法的关卡", "Un nivel con variantes", "ギミックのあるレベル", "Taso, jossa on erikoisuuksia", "기믹이 있는 레벨",
        "Sürprizli bir seviye", "مرحله‌ای با ترفند", "Un livello con varianti", "Um nível com variações",
        "帶特殊玩法的關卡", "Tahap dengan kejutan", "مستوى بمفاجآت", "ด่านที่มีลูกเล่น", "Een level met wendingen",
        "Poziom z utrudnieniami", "En nivå med knep", "Et nivå med vrier", "En bane med vendinger",
        "Рівень з особливостями"],
    "twistedLevelTutorial.description": [
        "Twists change how this level plays. Tap the buttons beside the cube to read about them before you start.",
        "Des variantes changent ce niveau. Touche les boutons près du cube pour les découvrir avant de commencer.",
        "Kniffe verändern dieses Level. Tippe auf die Knöpfe neben dem Würfel, um vor dem Start mehr zu erfahren.",
        "Особенности меняют игру на этом уровне. Нажми на кнопки у куба, чтобы прочитать о них до начала.",
        "特殊玩法会让本关与众不同。开始前点击方块旁的按钮了解它们。",
        "Las variantes cambian cómo se juega este nivel. Toca los botones junto al cubo para leer sobre ellas antes de empezar.",
        "ギミックでこのレベルの遊び方が変わるよ。始める前にキューブの横のボタンをタップして確かめよう。",
        "Erikoisuudet muuttavat tämän tason pelaamista. Lue niistä ennen aloitusta napauttamalla kuution vieressä olevia painikkeita.",
        "기믹이 이 레벨의 플레이를 바꿔요. 시작하기 전에 큐브 옆 버튼을 눌러 확인하세요.",
        "Sürprizler bu seviyenin oynanışını değiştirir. Başlamadan önce küpün yanındaki düğmelere dokunup oku.",
        "ترفندها بازی این مرحله را تغییر می‌دهند. پیش از شروع، دکمه‌های کنار مکعب را بزن تا درباره‌شان بخوانی.",
        "Le varianti cambiano il modo di giocare questo livello. Tocca i pulsanti accanto al cubo per scoprirle prima di iniziare.",
        "As variações mudam o jeito de jogar este nível. Toque nos botões ao lado do cubo para conhecê-las antes de começar.",
        "特殊玩法會讓本關與眾不同。開始前點擊方塊旁的按鈕了解它們。",
        "Kejutan mengubah cara tahap ini dimainkan. Ketik butang di sebelah kiub untuk membaca tentangnya sebelum bermula.",
        "تغيّر المفاجآت طريقة لعب هذا المستوى. اضغط على الأزرار بجانب المكعب لتقرأ عنها قبل أن تبدأ.",
        "ลูกเล่นจะเปลี่ยนวิธีเล่นด่านนี้ แตะปุ่มข้างลูกบาศก์เพื่ออ่านก่อนเริ่ม",
        "Wendingen veranderen hoe dit level speelt. Tik op de knoppen naast de kubus om erover te lezen voor je begint.",
        "Utrudnienia zmieniają ten poziom. Przed startem dotknij przycisków obok sześcianu, aby o nich przeczytać.",
        "Knep ändrar hur den här nivån spelas. Tryck på knapparna bredvid kuben för att läsa om dem innan du börjar.",
        "Vrier endrer hvordan dette nivået spilles. Trykk på knappene ved siden av kuben for å lese om dem før du starter.",
        "Vendinger ændrer, hvordan banen spilles. Tryk på knapperne ved siden af terningen for at læse om dem, før du starter.",
        "Особливості змінюють гру на цьому рівні. Торкнися кнопок біля куба, щоб прочитати про них до початку."],
    "twistedLevelTutorial.okButton": [
        "Got it!", "Compris !", "Verstanden!", "Понятно!", "知道了！", "¡Entendido!", "わかった！", "Selvä!", "알겠어요!",
        "Anladım!", "فهمیدم!", "Capito!", "Entendi!", "知道了！", "Faham!", "فهمت!", "เข้าใจแล้ว!", "Begrepen!",
        "Rozumiem!", "Uppfattat!", "Skjønner!", "Forstået!", "Зрозуміло!"],
    # Both twist popups dismiss with the same words.
    "twistedLevelTutorial.discardButton": [
        "Don't show again", "Ne plus afficher", "Nicht mehr zeigen", "Больше не показывать", "不再显示", "No volver a mostrar",
        "今後表示しない", "Älä näytä uudelleen", "다시 보지 않기", "Bir daha gösterme", "دیگر نشان نده", "Non mostrare più",
        "Não mostrar de novo", "不再顯示", "Jangan tunjukkan lagi", "لا تعرض مجددًا", "ไม่ต้องแสดงอีก", "Niet meer tonen",
        "Nie pokazuj ponownie", "Visa inte igen", "Ikke vis igjen", "Vis ikke igen", "Більше не показувати"],
    # ---- The double tap ----
    "doubleTapTutorial.title": [
        "In a hurry?", "Envie d'aller plus vite ?", "Eilig?", "Торопишься?", "赶时间吗？", "¿Tienes prisa?", "急いでる？", "Onko kiire?",
        "급한가요?", "Acelen mi var?", "عجله داری؟", "Hai fretta?", "Com pressa?", "趕時間嗎？", "Tergesa-gesa?", "مستعجل؟",
        "รีบอยู่ไหม", "Haast?", "Spieszysz się?", "Bråttom?", "Har du det travelt?", "Har du travlt?", "Поспішаєш?"],
    "doubleTapTutorial.description": [
        "When the answer is to wait, double-tap the screen (or press Space) and the rest of the time runs out at once.",
        "Quand il faut attendre, touche deux fois l'écran (ou appuie sur Espace) : le reste du temps s'écoule d'un coup.",
        "Wenn Warten die Antwort ist, tippe zweimal auf den Bildschirm (oder drücke die Leertaste): Die restliche Zeit läuft sofort ab.",
        "Если нужно ждать, дважды коснись экрана (или нажми пробел), и оставшееся время пройдёт сразу.",
        "当答案是等待时，双击屏幕（或按空格键），剩余时间会立即走完。",
        "Cuando la respuesta sea esperar, toca dos veces la pantalla (o pulsa Espacio) y el resto del tiempo pasará de golpe.",
        "待つのが正解のときは、画面をダブルタップ（またはスペースキー）すると残り時間がすぐに終わるよ。",
        "Kun oikea vastaus on odottaa, napauta näyttöä kahdesti (tai paina välilyöntiä), niin loppuaika kuluu heti.",
        "기다리는 게 정답일 때 화면을 두 번 탭하면(또는 스페이스 키) 남은 시간이 바로 지나가요.",
        "Cevap beklemekse ekrana iki kez dokun (ya da Boşluk tuşuna bas), kalan süre hemen biter.",
        "وقتی جواب صبر کردن است، دو بار روی صفحه بزن (یا کلید فاصله را فشار بده) تا باقی زمان یک‌باره تمام شود.",
        "Quando la risposta è aspettare, tocca due volte lo schermo (o premi Spazio) e il tempo rimasto scorre subito.",
        "Quando a resposta for esperar, toque duas vezes na tela (ou aperte Espaço) e o resto do tempo passa na hora.",
        "當答案是等待時，點兩下螢幕（或按空白鍵），剩餘時間會立即走完。",
        "Apabila jawapannya ialah menunggu, ketik skrin dua kali (atau tekan Space) dan baki masa tamat serta-merta.",
        "عندما يكون الجواب هو الانتظار، انقر الشاشة مرتين (أو اضغط مفتاح المسافة) فينقضي ما تبقى من الوقت فورًا.",
        "เมื่อคำตอบคือการรอ ให้แตะหน้าจอสองครั้ง (หรือกด Space) แล้วเวลาที่เหลือจะหมดทันที",
        "Als wachten het antwoord is, tik dan twee keer op het scherm (of druk op spatie) en de rest van de tijd is meteen om.",
        "Gdy trzeba czekać, dotknij ekranu dwa razy (albo naciśnij spację), a reszta czasu minie od razu.",
        "När svaret är att vänta, dubbeltryck på skärmen (eller tryck på mellanslag) så tar resten av tiden slut direkt.",
        "Når svaret er å vente, dobbelttrykker du på skjermen (eller trykker mellomrom), så går resten av tiden ut med én gang.",
        "Når svaret er at vente, så dobbelttryk på skærmen (eller tryk på mellemrum), og resten af tiden løber ud med det samme.",
        "Коли треба чекати, двічі торкнися екрана (або натисни пробіл), і решта часу мине одразу."],
    "doubleTapTutorial.okButton": [
        "Got it!", "Compris !", "Verstanden!", "Понятно!", "知道了！", "¡Entendido!", "わかった！", "Selvä!", "알겠어요!",
        "Anladım!", "فهمیدم!", "Capito!", "Entendi!", "知道了！", "Faham!", "فهمت!", "เข้าใจแล้ว!", "Begrepen!",
        "Rozumiem!", "Uppfattat!", "Skjønner!", "Forstået!", "Зрозуміло!"],
    # ---- The end-of-level buttons ----
    "endlevel.back.button": [
        "Levels", "Niveaux", "Level", "Уровни", "关卡", "Niveles", "レベル", "Tasot", "레벨", "Seviyeler", "مرحله‌ها",
        "Livelli", "Níveis", "關卡", "Tahap", "المستويات", "ด่าน", "Levels", "Poziomy", "Nivåer", "Nivåer", "Baner",
        "Рівні"],
    "endlevel.retry.button": [
        "Retry", "Rejouer", "Noch mal", "Заново", "重试", "Reintentar", "もう一度", "Uudelleen", "다시 하기", "Tekrar dene",
        "دوباره", "Riprova", "Tentar de novo", "重試", "Cuba lagi", "أعد المحاولة", "เล่นอีกครั้ง", "Opnieuw",
        "Jeszcze raz", "Försök igen", "Prøv igjen", "Prøv igen", "Ще раз"],
    "endlevel.next.button": [
        "Next level", "Niveau suivant", "Nächstes Level", "Следующий уровень", "下一关", "Siguiente nivel", "次のレベル",
        "Seuraava taso", "다음 레벨", "Sonraki seviye", "مرحلهٔ بعد", "Livello successivo", "Próximo nível", "下一關",
        "Tahap seterusnya", "المستوى التالي", "ด่านถัดไป", "Volgend level", "Następny poziom", "Nästa nivå",
        "Neste nivå", "Næste bane", "Наступний рівень"],
}


def main():
    packs.write_packs("Results", TEXTS)


if __name__ == "__main__":
    main()
