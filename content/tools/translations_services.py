#!/usr/bin/env python3
"""The texts of the settings screen and the phone services (consent, rating, reminders, achievements, badges) in
all 23 languages, written to one "Services" pack a language:

    content/tools/translations_services.py

Each row lists the texts in the order of LANGUAGES. Informal address wherever the language allows it in games;
Brazilian Portuguese; Simplified Chinese for ZH and Traditional for ZHT; Bokmål for NO."""
import packs


LANGUAGES = packs.LANGUAGES

TEXTS = {}


def add(key, *texts):
    packs.add(TEXTS, key, *texts)


# ---- The age question and the consent to personalised ads. ----

add("popup.ageConsent.title",
    "How old are you?", "Quel âge as-tu ?", "Wie alt bist du?", "Сколько тебе лет?", "你多大了？", "¿Cuántos años tienes?",
    "年齢を教えてください", "Kuinka vanha olet?", "나이가 어떻게 되세요?", "Kaç yaşındasın?", "چند سال داری؟",
    "Quanti anni hai?", "Quantos anos você tem?", "你幾歲了？", "Berapakah umur anda?", "كم عمرك؟", "คุณอายุเท่าไร",
    "Hoe oud ben je?", "Ile masz lat?", "Hur gammal är du?", "Hvor gammel er du?", "Hvor gammel er du?",
    "Скільки тобі років?")
add("popup.ageConsent.message",
    "Are you {{AGE}} or older?", "As-tu {{AGE}} ans ou plus ?", "Bist du {{AGE}} Jahre oder älter?",
    "Тебе уже есть {{AGE}}?", "你是否已满 {{AGE}} 岁？", "¿Tienes {{AGE}} años o más?", "{{AGE}}歳以上ですか？",
    "Oletko vähintään {{AGE}}-vuotias?", "{{AGE}}세 이상인가요?", "{{AGE}} yaşında veya daha büyük müsün?",
    "آیا {{AGE}} سال یا بیشتر داری؟", "Hai {{AGE}} anni o più?", "Você tem {{AGE}} anos ou mais?",
    "你是否已滿 {{AGE}} 歲？", "Adakah anda berumur {{AGE}} tahun atau lebih?", "هل عمرك {{AGE}} عامًا أو أكثر؟",
    "คุณอายุ {{AGE}} ปีขึ้นไปหรือไม่", "Ben je {{AGE}} jaar of ouder?", "Czy masz co najmniej {{AGE}} lat?",
    "Är du {{AGE}} år eller äldre?", "Er du {{AGE}} år eller eldre?", "Er du {{AGE}} år eller ældre?",
    "Тобі вже є {{AGE}}?")
add("popup.ageConsent.button.yes",
    "Yes", "Oui", "Ja", "Да", "是", "Sí", "はい", "Kyllä", "예", "Evet", "بله", "Sì", "Sim", "是", "Ya", "نعم", "ใช่",
    "Ja", "Tak", "Ja", "Ja", "Ja", "Так")
add("popup.ageConsent.button.no",
    "No", "Non", "Nein", "Нет", "否", "No", "いいえ", "Ei", "아니요", "Hayır", "نه", "No", "Não", "否", "Tidak", "لا",
    "ไม่ใช่", "Nee", "Nie", "Nej", "Nei", "Nej", "Ні")

add("popup.adsConsent.title",
    "Ads chosen for you", "Des pubs pour toi", "Werbung für dich", "Реклама для тебя", "为你挑选的广告",
    "Anuncios para ti", "あなたに合わせた広告", "Sinulle valitut mainokset", "맞춤 광고", "Sana özel reklamlar",
    "تبلیغات مخصوص تو", "Annunci per te", "Anúncios para você", "為你挑選的廣告", "Iklan untuk anda",
    "إعلانات مختارة لك", "โฆษณาที่เลือกมาเพื่อคุณ", "Advertenties voor jou", "Reklamy dla ciebie",
    "Annonser för dig", "Annonser for deg", "Annoncer til dig", "Реклама для тебе")
add("popup.adsConsent.message",
    "Zintar 2 is free thanks to ads. May our advertising partner use data from your device to show you ads "
    "that suit you? If you say no, you will still see ads, but they will match your interests less.",
    "Zintar 2 est gratuit grâce à la publicité. Notre partenaire publicitaire peut-il utiliser les données de ton "
    "appareil pour te montrer des pubs qui te correspondent ? Si tu refuses, tu verras quand même des pubs, mais "
    "elles correspondront moins à tes goûts.",
    "Zintar 2 ist dank Werbung kostenlos. Darf unser Werbepartner Daten deines Geräts nutzen, um dir passende "
    "Werbung zu zeigen? Wenn du ablehnst, siehst du trotzdem Werbung, aber sie passt weniger zu deinen Interessen.",
    "Zintar 2 бесплатна благодаря рекламе. Разрешишь нашему рекламному партнёру использовать данные твоего "
    "устройства, чтобы показывать подходящую тебе рекламу? Если откажешься, реклама останется, но будет меньше "
    "соответствовать твоим интересам.",
    "Zintar 2 依靠广告保持免费。是否允许我们的广告合作伙伴使用你设备上的数据，为你展示更合适的广告？"
    "如果你拒绝，仍会看到广告，但它们与你的兴趣关联较少。",
    "Zintar 2 es gratis gracias a la publicidad. ¿Dejas que nuestro socio publicitario use datos de tu "
    "dispositivo para mostrarte anuncios a tu medida? Si dices que no, seguirás viendo anuncios, pero se ajustarán "
    "menos a tus intereses.",
    "Zintar 2 は広告のおかげで無料で遊べます。広告パートナーが端末のデータを使って、あなたに合った広告を"
    "表示してもよいですか？「いいえ」を選んでも広告は表示されますが、あなたの興味に合いにくくなります。",
    "Zintar 2 on ilmainen mainosten ansiosta. Saako mainoskumppanimme käyttää laitteesi tietoja näyttääkseen "
    "sinulle sopivia mainoksia? Jos kieltäydyt, näet silti mainoksia, mutta ne vastaavat huonommin kiinnostuksiasi.",
    "Zintar 2는 광고 덕분에 무료예요. 광고 파트너가 기기의 데이터를 사용해 나에게 맞는 광고를 보여 줘도 "
    "될까요? 거절해도 광고는 계속 나오지만 관심사와는 덜 맞게 돼요.",
    "Zintar 2 reklamlar sayesinde ücretsiz. Reklam ortağımız sana uygun reklamlar göstermek için cihazındaki "
    "verileri kullanabilir mi? Hayır dersen yine reklam görürsün ama ilgi alanlarına daha az uyar.",
    "Zintar 2 به لطف تبلیغات رایگان است. اجازه می‌دهی شریک تبلیغاتی ما از داده‌های دستگاهت استفاده کند تا "
    "تبلیغات مناسب تو را نشان دهد؟ اگر نه بگویی، باز هم تبلیغ می‌بینی، ولی کمتر با علاقه‌هایت جور است.",
    "Zintar 2 è gratuito grazie alla pubblicità. Il nostro partner pubblicitario può usare i dati del tuo "
    "dispositivo per mostrarti annunci adatti a te? Se rifiuti, vedrai comunque degli annunci, ma saranno meno "
    "vicini ai tuoi interessi.",
    "Zintar 2 é gratuito graças aos anúncios. Nosso parceiro de publicidade pode usar dados do seu dispositivo "
    "para mostrar anúncios do seu interesse? Se você recusar, ainda verá anúncios, mas eles combinarão menos com "
    "você.",
    "Zintar 2 靠廣告維持免費。是否允許我們的廣告合作夥伴使用你裝置上的資料，為你顯示更合適的廣告？"
    "如果你拒絕，仍會看到廣告，但它們與你的興趣關聯較少。",
    "Zintar 2 percuma kerana iklan. Bolehkah rakan pengiklanan kami menggunakan data peranti anda untuk "
    "menunjukkan iklan yang sesuai dengan anda? Jika anda menolak, anda masih akan melihat iklan, tetapi iklan "
    "itu kurang menepati minat anda.",
    "Zintar 2 مجانية بفضل الإعلانات. هل تسمح لشريكنا الإعلاني باستخدام بيانات جهازك ليعرض لك إعلانات "
    "تناسبك؟ إذا رفضت فستظل ترى إعلانات، لكنها ستكون أقل توافقًا مع اهتماماتك.",
    "Zintar 2 เล่นฟรีได้เพราะมีโฆษณา ให้พาร์ทเนอร์โฆษณาของเราใช้ข้อมูลจากอุปกรณ์ของคุณเพื่อแสดงโฆษณาที่เหมาะกับคุณไหม "
    "ถ้าคุณปฏิเสธ คุณจะยังเห็นโฆษณาอยู่ แต่จะตรงกับความสนใจของคุณน้อยลง",
    "Zintar 2 is gratis dankzij advertenties. Mag onze advertentiepartner gegevens van je apparaat gebruiken om je "
    "advertenties te tonen die bij je passen? Als je nee zegt, zie je nog steeds advertenties, maar ze passen "
    "minder bij je interesses.",
    "Zintar 2 jest darmowy dzięki reklamom. Czy nasz partner reklamowy może używać danych z twojego urządzenia, "
    "by pokazywać ci dopasowane reklamy? Jeśli odmówisz, nadal będziesz widzieć reklamy, ale mniej pasujące do "
    "twoich zainteresowań.",
    "Zintar 2 är gratis tack vare annonser. Får vår annonspartner använda data från din enhet för att visa "
    "annonser som passar dig? Om du säger nej ser du fortfarande annonser, men de passar sämre till dina intressen.",
    "Zintar 2 er gratis takket være annonser. Kan annonsepartneren vår bruke data fra enheten din til å vise deg "
    "annonser som passer deg? Hvis du sier nei, ser du fortsatt annonser, men de passer dårligere til interessene "
    "dine.",
    "Zintar 2 er gratis takket være annoncer. Må vores annoncepartner bruge data fra din enhed til at vise dig "
    "annoncer, der passer til dig? Hvis du siger nej, ser du stadig annoncer, men de passer mindre til dine "
    "interesser.",
    "Zintar 2 безкоштовна завдяки рекламі. Дозволиш нашому рекламному партнерові використовувати дані твого "
    "пристрою, щоб показувати тобі відповідну рекламу? Якщо відмовишся, реклама залишиться, але менше "
    "відповідатиме твоїм інтересам.")
add("popup.adsConsent.button.yes",
    "Yes, fine", "Oui, d'accord", "Ja, gern", "Да, хорошо", "好的", "Sí, vale", "はい", "Kyllä", "좋아요", "Evet, olur",
    "بله، باشه", "Sì, va bene", "Sim, tudo bem", "好的", "Ya, boleh", "نعم، موافق", "ได้เลย", "Ja, prima", "Tak, zgoda",
    "Ja, gärna", "Ja, greit", "Ja, fint", "Так, гаразд")
add("popup.adsConsent.button.no",
    "No, thanks", "Non, merci", "Nein, danke", "Нет, спасибо", "不用了", "No, gracias", "いいえ", "Ei kiitos",
    "괜찮아요", "Hayır, teşekkürler", "نه، ممنون", "No, grazie", "Não, obrigado", "不用了", "Tidak, terima kasih",
    "لا، شكرًا", "ไม่ล่ะ ขอบคุณ", "Nee, bedankt", "Nie, dziękuję", "Nej tack", "Nei takk", "Nej tak", "Ні, дякую")
add("popup.adsConsent.button.moreInfo",
    "More info", "En savoir plus", "Mehr erfahren", "Подробнее", "了解详情", "Más información", "詳細", "Lisätietoja",
    "자세히", "Daha fazla bilgi", "اطلاعات بیشتر", "Maggiori informazioni", "Saiba mais", "了解詳情", "Maklumat lanjut",
    "مزيد من المعلومات", "ข้อมูลเพิ่มเติม", "Meer info", "Więcej informacji", "Mer info", "Mer info", "Mere info",
    "Докладніше")


# ---- The settings screen. ----

add("settings.title",
    "Settings", "Réglages", "Einstellungen", "Настройки", "设置", "Ajustes", "設定", "Asetukset", "설정", "Ayarlar",
    "تنظیمات", "Impostazioni", "Configurações", "設定", "Tetapan", "الإعدادات", "การตั้งค่า", "Instellingen",
    "Ustawienia", "Inställningar", "Innstillinger", "Indstillinger", "Налаштування")
add("settings.item.sounds.name",
    "Sound effects", "Effets sonores", "Soundeffekte", "Звуковые эффекты", "音效", "Efectos de sonido", "効果音",
    "Ääniefektit", "효과음", "Ses efektleri", "جلوه‌های صوتی", "Effetti sonori", "Efeitos sonoros", "音效",
    "Kesan bunyi", "المؤثرات الصوتية", "เสียงประกอบ", "Geluidseffecten", "Efekty dźwiękowe", "Ljudeffekter",
    "Lydeffekter", "Lydeffekter", "Звукові ефекти")
add("settings.item.music.name",
    "Music", "Musique", "Musik", "Музыка", "音乐", "Música", "音楽", "Musiikki", "음악", "Müzik", "موسیقی", "Musica",
    "Música", "音樂", "Muzik", "الموسيقى", "เพลง", "Muziek", "Muzyka", "Musik", "Musikk", "Musik", "Музика")
add("settings.item.colorBlind.name",
    "Colour-blind mode", "Mode daltonien", "Farbenblind-Modus", "Режим для дальтоников", "色盲模式", "Modo daltónico",
    "色覚サポート", "Värisokeustila", "색약 모드", "Renk körü modu", "حالت کوررنگی", "Modalità daltonici",
    "Modo daltônico", "色盲模式", "Mod buta warna", "وضع عمى الألوان", "โหมดตาบอดสี", "Kleurenblindmodus",
    "Tryb dla daltonistów", "Färgblindläge", "Fargeblindmodus", "Farveblindtilstand", "Режим для дальтоніків")
add("settings.item.doubleTap.name",
    "Double tap to hurry", "Double appui pour accélérer", "Doppeltippen zum Beschleunigen", "Двойное касание для ускорения",
    "双击加速", "Doble toque para acelerar", "ダブルタップで早送り", "Kaksoisnapautus kiirehtii", "두 번 탭해서 빨리 감기",
    "Hızlandırmak için çift dokun", "دو ضربه برای سرعت", "Doppio tocco per accelerare", "Toque duplo para acelerar",
    "雙擊加速", "Ketik dua kali untuk mempercepat", "نقرتان للتسريع", "แตะสองครั้งเพื่อเร่ง", "Dubbeltikken om te versnellen",
    "Podwójne dotknięcie przyspiesza", "Dubbeltryck för att skynda på", "Dobbelttrykk for å skynde på",
    "Dobbelttryk for at skynde på", "Подвійний дотик для прискорення")
add("settings.item.lowPowerMode.name",
    "Low-power mode", "Mode économie d'énergie", "Energiesparmodus", "Режим энергосбережения", "低功耗模式",
    "Modo de bajo consumo", "省電力モード", "Virransäästötila", "저전력 모드", "Düşük güç modu", "حالت کم‌مصرف",
    "Modalità risparmio energetico", "Modo de baixo consumo", "低功耗模式", "Mod kuasa rendah", "وضع الطاقة المنخفضة",
    "โหมดประหยัดพลังงาน", "Energiebesparingsmodus", "Tryb oszczędzania energii", "Energisparläge", "Strømsparingsmodus",
    "Strømsparetilstand", "Режим енергозбереження")
add("settings.item.lowPowerMode.on",
    "On now", "Activé", "Gerade an", "Сейчас включён", "已开启", "Activado ahora", "現在オン", "Nyt päällä", "현재 켜짐",
    "Şu an açık", "اکنون روشن", "Attivata ora", "Ativado agora", "已開啟", "Dihidupkan sekarang", "مفعّل الآن", "เปิดอยู่",
    "Nu aan", "Teraz włączony", "På nu", "På nå", "Tændt nu", "Зараз увімкнено")
add("settings.item.lowPowerMode.off",
    "Off now", "Désactivé", "Gerade aus", "Сейчас выключен", "已关闭", "Desactivado ahora", "現在オフ", "Nyt pois",
    "현재 꺼짐", "Şu an kapalı", "اکنون خاموش", "Disattivata ora", "Desativado agora", "已關閉", "Dimatikan sekarang",
    "معطّل الآن", "ปิดอยู่", "Nu uit", "Teraz wyłączony", "Av nu", "Av nå", "Slukket nu", "Зараз вимкнено")
add("settings.item.language.name",
    "Language", "Langue", "Sprache", "Язык", "语言", "Idioma", "言語", "Kieli", "언어", "Dil", "زبان", "Lingua", "Idioma",
    "語言", "Bahasa", "اللغة", "ภาษา", "Taal", "Język", "Språk", "Språk", "Sprog", "Мова")
add("settings.item.cloudSave.name",
    "Cloud save", "Sauvegarde en ligne", "Cloud-Speicherung", "Облачное сохранение", "云存档", "Guardado en la nube",
    "クラウドセーブ", "Pilvitallennus", "클라우드 저장", "Bulut kaydı", "ذخیرهٔ ابری", "Salvataggio nel cloud",
    "Salvamento na nuvem", "雲端存檔", "Simpanan awan", "الحفظ السحابي", "บันทึกบนคลาวด์", "Opslaan in de cloud",
    "Zapis w chmurze", "Molnsparning", "Skylagring", "Skylagring", "Хмарне збереження")
add("settings.item.credits.button",
    "Credits", "Crédits", "Mitwirkende", "Создатели", "制作人员", "Créditos", "クレジット", "Tekijät", "크레딧", "Emeği geçenler",
    "سازندگان", "Riconoscimenti", "Créditos", "製作人員", "Penghargaan", "المشاركون", "ผู้สร้าง", "Makers", "Twórcy",
    "Medverkande", "Medvirkende", "Medvirkende", "Автори")
add("settings.item.privacy.button",
    "Privacy", "Confidentialité", "Datenschutz", "Конфиденциальность", "隐私", "Privacidad", "プライバシー", "Yksityisyys",
    "개인정보", "Gizlilik", "حریم خصوصی", "Privacy", "Privacidade", "隱私", "Privasi", "الخصوصية", "ความเป็นส่วนตัว",
    "Privacy", "Prywatność", "Integritet", "Personvern", "Privatliv", "Конфіденційність")
add("settings.version",
    "Version: {{VERSION}}", "Version : {{VERSION}}", "Version: {{VERSION}}", "Версия: {{VERSION}}", "版本：{{VERSION}}",
    "Versión: {{VERSION}}", "バージョン：{{VERSION}}", "Versio: {{VERSION}}", "버전: {{VERSION}}", "Sürüm: {{VERSION}}",
    "نسخه: {{VERSION}}", "Versione: {{VERSION}}", "Versão: {{VERSION}}", "版本：{{VERSION}}", "Versi: {{VERSION}}",
    "الإصدار: {{VERSION}}", "เวอร์ชัน: {{VERSION}}", "Versie: {{VERSION}}", "Wersja: {{VERSION}}", "Version: {{VERSION}}",
    "Versjon: {{VERSION}}", "Version: {{VERSION}}", "Версія: {{VERSION}}")

add("settings.lowPowerMode.notice.title",
    "Low-power mode", "Mode économie d'énergie", "Energiesparmodus", "Режим энергосбережения", "低功耗模式",
    "Modo de bajo consumo", "省電力モード", "Virransäästötila", "저전력 모드", "Düşük güç modu", "حالت کم‌مصرف",
    "Modalità risparmio energetico", "Modo de baixo consumo", "低功耗模式", "Mod kuasa rendah", "وضع الطاقة المنخفضة",
    "โหมดประหยัดพลังงาน", "Energiebesparingsmodus", "Tryb oszczędzania energii", "Energisparläge", "Strømsparingsmodus",
    "Strømsparetilstand", "Режим енергозбереження")
add("settings.lowPowerMode.notice.text",
    "Your device was running slowly, so the game turned on low-power mode: some effects are left out to keep play "
    "smooth. You can change this in the settings.",
    "Ton appareil ralentissait, alors le jeu a activé le mode économie d'énergie : certains effets sont retirés pour "
    "que le jeu reste fluide. Tu peux changer cela dans les réglages.",
    "Dein Gerät lief langsam, daher hat das Spiel den Energiesparmodus eingeschaltet: Einige Effekte fallen weg, damit "
    "das Spiel flüssig bleibt. Du kannst das in den Einstellungen ändern.",
    "Твоё устройство работало медленно, поэтому игра включила режим энергосбережения: часть эффектов отключена, чтобы "
    "игра шла плавно. Это можно изменить в настройках.",
    "你的设备运行较慢，因此游戏开启了低功耗模式：部分效果已关闭，以保持游戏流畅。你可以在设置中更改。",
    "Tu dispositivo iba lento, así que el juego activó el modo de bajo consumo: se quitan algunos efectos para que "
    "todo vaya fluido. Puedes cambiarlo en los ajustes.",
    "端末の動作が遅くなったため、省電力モードをオンにしました。スムーズに遊べるよう一部の効果を省いています。"
    "設定で変更できます。",
    "Laitteesi toimi hitaasti, joten peli otti virransäästötilan käyttöön: osa tehosteista jätetään pois, jotta peli "
    "pysyy sujuvana. Voit muuttaa tämän asetuksista.",
    "기기가 느려져서 저전력 모드를 켰어요. 게임이 부드럽게 돌아가도록 일부 효과를 줄였어요. 설정에서 바꿀 수 있어요.",
    "Cihazın yavaş çalışıyordu, bu yüzden oyun düşük güç modunu açtı: oyun akıcı kalsın diye bazı efektler kapatıldı. "
    "Bunu ayarlardan değiştirebilirsin.",
    "دستگاهت کند کار می‌کرد، برای همین بازی حالت کم‌مصرف را روشن کرد: بعضی جلوه‌ها حذف می‌شوند تا بازی روان بماند. "
    "می‌توانی این را در تنظیمات تغییر دهی.",
    "Il tuo dispositivo andava lento, quindi il gioco ha attivato la modalità risparmio energetico: alcuni effetti "
    "vengono tolti per mantenere il gioco fluido. Puoi cambiarlo nelle impostazioni.",
    "Seu dispositivo estava lento, então o jogo ativou o modo de baixo consumo: alguns efeitos foram desligados para "
    "manter o jogo fluido. Você pode mudar isso nas configurações.",
    "你的裝置執行速度較慢，因此遊戲開啟了低功耗模式：部分效果已關閉，以保持遊戲流暢。你可以在設定中更改。",
    "Peranti anda berjalan perlahan, jadi permainan menghidupkan mod kuasa rendah: sesetengah kesan dibuang supaya "
    "permainan kekal lancar. Anda boleh menukarnya dalam tetapan.",
    "كان جهازك بطيئًا، لذلك شغّلت اللعبة وضع الطاقة المنخفضة: أُزيلت بعض المؤثرات لتبقى اللعبة سلسة. "
    "يمكنك تغيير ذلك من الإعدادات.",
    "อุปกรณ์ของคุณทำงานช้า เกมจึงเปิดโหมดประหยัดพลังงาน โดยตัดเอฟเฟกต์บางอย่างออกเพื่อให้เล่นได้ลื่นไหล "
    "คุณเปลี่ยนได้ในการตั้งค่า",
    "Je apparaat liep traag, dus het spel heeft de energiebesparingsmodus aangezet: sommige effecten vallen weg zodat "
    "het spel soepel blijft. Je kunt dit wijzigen in de instellingen.",
    "Twoje urządzenie działało wolno, więc gra włączyła tryb oszczędzania energii: część efektów została wyłączona, "
    "by gra działała płynnie. Możesz to zmienić w ustawieniach.",
    "Din enhet gick långsamt, så spelet slog på energisparläget: vissa effekter tas bort så att spelet flyter på. "
    "Du kan ändra det i inställningarna.",
    "Enheten din gikk tregt, så spillet slo på strømsparingsmodus: noen effekter tas bort for at spillet skal gå "
    "jevnt. Du kan endre dette i innstillingene.",
    "Din enhed kørte langsomt, så spillet slog strømsparetilstand til: nogle effekter er slået fra, så spillet kører "
    "glat. Du kan ændre det i indstillingerne.",
    "Твій пристрій працював повільно, тож гра ввімкнула режим енергозбереження: частину ефектів вимкнено, щоб гра "
    "йшла плавно. Це можна змінити в налаштуваннях.")
add("settings.lowPowerMode.notice.discardForever.button",
    "Don't show again", "Ne plus afficher", "Nicht mehr zeigen", "Больше не показывать", "不再显示", "No volver a mostrar",
    "今後表示しない", "Älä näytä uudelleen", "다시 보지 않기", "Bir daha gösterme", "دیگر نشان نده", "Non mostrare più",
    "Não mostrar de novo", "不再顯示", "Jangan tunjukkan lagi", "لا تعرض مجددًا", "ไม่ต้องแสดงอีก", "Niet meer tonen",
    "Nie pokazuj ponownie", "Visa inte igen", "Ikke vis igjen", "Vis ikke igen", "Більше не показувати")
add("settings.lowPowerMode.notice.discard.button",
    "OK", "OK", "OK", "ОК", "好的", "Vale", "OK", "OK", "확인", "Tamam", "باشه", "OK", "OK", "好的", "OK", "حسنًا",
    "ตกลง", "Oké", "OK", "OK", "OK", "OK", "Гаразд")

# ---- The credits. ----

add("credits.title",
    "Credits", "Crédits", "Mitwirkende", "Создатели", "制作人员", "Créditos", "クレジット", "Tekijät", "크레딧",
    "Emeği geçenler", "سازندگان", "Riconoscimenti", "Créditos", "製作人員", "Penghargaan", "المشاركون", "ผู้สร้าง",
    "Makers", "Twórcy", "Medverkande", "Medvirkende", "Medvirkende", "Автори")
add("credits.madeBy",
    "Zintar 2 is made by a small independent studio.", "Zintar 2 est créé par un petit studio indépendant.",
    "Zintar 2 stammt von einem kleinen unabhängigen Studio.", "Zintar 2 создана небольшой независимой студией.",
    "Zintar 2 由一家小型独立工作室制作。", "Zintar 2 está hecho por un pequeño estudio independiente.",
    "Zintar 2 は小さなインディースタジオが作りました。", "Zintar 2 on pienen itsenäisen studion tekemä.",
    "Zintar 2는 작은 인디 스튜디오가 만들었어요.", "Zintar 2 küçük, bağımsız bir stüdyo tarafından yapıldı.",
    "Zintar 2 را یک استودیوی کوچک مستقل ساخته است.", "Zintar 2 è realizzato da un piccolo studio indipendente.",
    "Zintar 2 é feito por um pequeno estúdio independente.", "Zintar 2 由一家小型獨立工作室製作。",
    "Zintar 2 dihasilkan oleh sebuah studio bebas kecil.", "صُنعت Zintar 2 في استوديو مستقل صغير.",
    "Zintar 2 สร้างโดยสตูดิโออิสระเล็ก ๆ", "Zintar 2 is gemaakt door een kleine onafhankelijke studio.",
    "Zintar 2 stworzyło małe niezależne studio.", "Zintar 2 är gjort av en liten oberoende studio.",
    "Zintar 2 er laget av et lite, uavhengig studio.", "Zintar 2 er lavet af et lille, uafhængigt studie.",
    "Zintar 2 створила невелика незалежна студія.")
add("credits.design",
    "Design, code, pictures, sounds and music: the Zintar 2 team.",
    "Conception, code, images, sons et musique : l'équipe de Zintar 2.",
    "Design, Code, Bilder, Klänge und Musik: das Team von Zintar 2.",
    "Дизайн, код, графика, звуки и музыка: команда Zintar 2.",
    "设计、程序、画面、音效与音乐：Zintar 2 团队。",
    "Diseño, código, imágenes, sonidos y música: el equipo de Zintar 2.",
    "デザイン、プログラム、グラフィック、サウンド、音楽：Zintar 2 チーム",
    "Suunnittelu, koodi, kuvat, äänet ja musiikki: Zintar 2 -tiimi.",
    "디자인, 코드, 그래픽, 사운드, 음악: Zintar 2 팀",
    "Tasarım, kod, görseller, sesler ve müzik: Zintar 2 ekibi.",
    "طراحی، کد، تصاویر، صداها و موسیقی: تیم Zintar 2.",
    "Design, codice, immagini, suoni e musica: il team di Zintar 2.",
    "Design, código, imagens, sons e música: a equipe de Zintar 2.",
    "設計、程式、畫面、音效與音樂：Zintar 2 團隊。",
    "Reka bentuk, kod, gambar, bunyi dan muzik: pasukan Zintar 2.",
    "التصميم والبرمجة والصور والأصوات والموسيقى: فريق Zintar 2.",
    "ออกแบบ โค้ด ภาพ เสียง และดนตรี: ทีม Zintar 2",
    "Ontwerp, code, beelden, geluid en muziek: het team van Zintar 2.",
    "Projekt, kod, grafika, dźwięki i muzyka: zespół Zintar 2.",
    "Design, kod, bilder, ljud och musik: Zintar 2-teamet.",
    "Design, kode, bilder, lyd og musikk: Zintar 2-teamet.",
    "Design, kode, billeder, lyd og musik: Zintar 2-holdet.",
    "Дизайн, код, графіка, звуки й музика: команда Zintar 2.")
add("credits.libraries",
    "Made with free software:", "Réalisé avec des logiciels libres :", "Entwickelt mit freier Software:",
    "Создано на свободном ПО:", "使用自由软件制作：", "Hecho con software libre:", "フリーソフトウェアで制作：",
    "Tehty vapailla ohjelmistoilla:", "자유 소프트웨어로 만들었어요:", "Özgür yazılımlarla yapıldı:",
    "ساخته‌شده با نرم‌افزارهای آزاد:", "Realizzato con software libero:", "Feito com software livre:",
    "使用自由軟體製作：", "Dibuat dengan perisian bebas:", "صُنعت ببرمجيات حرة:", "สร้างด้วยซอฟต์แวร์เสรี:",
    "Gemaakt met vrije software:", "Stworzone z użyciem wolnego oprogramowania:", "Gjort med fri programvara:",
    "Laget med fri programvare:", "Lavet med fri software:", "Створено з вільним програмним забезпеченням:")
add("credits.fonts",
    "Fonts: Noto, under the SIL Open Font License.", "Polices : Noto, sous licence SIL Open Font License.",
    "Schriften: Noto, unter der SIL Open Font License.", "Шрифты: Noto, по лицензии SIL Open Font License.",
    "字体：Noto，采用 SIL Open Font License 许可。", "Fuentes: Noto, con licencia SIL Open Font License.",
    "フォント：Noto（SIL Open Font License）", "Fontit: Noto, SIL Open Font License -lisenssillä.",
    "글꼴: Noto (SIL Open Font License)", "Yazı tipleri: Noto, SIL Open Font License ile.",
    "قلم‌ها: Noto، با مجوز SIL Open Font License.", "Caratteri: Noto, con licenza SIL Open Font License.",
    "Fontes: Noto, sob a licença SIL Open Font License.", "字型：Noto，採用 SIL Open Font License 授權。",
    "Fon: Noto, di bawah SIL Open Font License.", "الخطوط: Noto، بترخيص SIL Open Font License.",
    "ฟอนต์: Noto ภายใต้สัญญาอนุญาต SIL Open Font License", "Lettertypen: Noto, onder de SIL Open Font License.",
    "Czcionki: Noto, na licencji SIL Open Font License.", "Typsnitt: Noto, under SIL Open Font License.",
    "Skrifter: Noto, under SIL Open Font License.", "Skrifttyper: Noto, under SIL Open Font License.",
    "Шрифти: Noto, за ліцензією SIL Open Font License.")
add("credits.music",
    "Music played with the FluidR3 GM soundfont by Frank Wen.",
    "Musique jouée avec la banque de sons FluidR3 GM de Frank Wen.",
    "Musik gespielt mit der Soundfont FluidR3 GM von Frank Wen.",
    "Музыка исполнена на саундфонте FluidR3 GM Фрэнка Вэня.",
    "音乐使用 Frank Wen 的 FluidR3 GM 音色库演奏。",
    "Música interpretada con el banco de sonidos FluidR3 GM de Frank Wen.",
    "音楽は Frank Wen 氏のサウンドフォント FluidR3 GM で演奏しています。",
    "Musiikki soitettu Frank Wenin FluidR3 GM -äänipankilla.",
    "음악은 Frank Wen의 FluidR3 GM 사운드폰트로 연주했어요.",
    "Müzik, Frank Wen'in FluidR3 GM ses bankasıyla çalındı.",
    "موسیقی با ساندفونت FluidR3 GM اثر Frank Wen نواخته شده است.",
    "Musica suonata con il soundfont FluidR3 GM di Frank Wen.",
    "Música tocada com o soundfont FluidR3 GM de Frank Wen.",
    "音樂使用 Frank Wen 的 FluidR3 GM 音色庫演奏。",
    "Muzik dimainkan dengan soundfont FluidR3 GM oleh Frank Wen.",
    "عُزفت الموسيقى بمكتبة الأصوات FluidR3 GM من Frank Wen.",
    "เพลงเล่นด้วยซาวด์ฟอนต์ FluidR3 GM ของ Frank Wen",
    "Muziek gespeeld met de soundfont FluidR3 GM van Frank Wen.",
    "Muzyka zagrana na soundfoncie FluidR3 GM autorstwa Franka Wena.",
    "Musiken spelas med ljudbanken FluidR3 GM av Frank Wen.",
    "Musikken spilles med lydbanken FluidR3 GM av Frank Wen.",
    "Musikken spilles med lydbanken FluidR3 GM af Frank Wen.",
    "Музику зіграно на саундфонті FluidR3 GM Френка Вена.")
add("credits.thanks",
    "Thank you for playing!", "Merci d'avoir joué !", "Danke fürs Spielen!", "Спасибо, что играешь!", "感谢你的游玩！",
    "¡Gracias por jugar!", "遊んでくれてありがとう！", "Kiitos, että pelaat!", "플레이해 줘서 고마워요!",
    "Oynadığın için teşekkürler!", "ممنون که بازی می‌کنی!", "Grazie per aver giocato!", "Obrigado por jogar!",
    "感謝你的遊玩！", "Terima kasih kerana bermain!", "شكرًا لأنك تلعب!", "ขอบคุณที่เล่นนะ!", "Bedankt voor het spelen!",
    "Dzięki za grę!", "Tack för att du spelar!", "Takk for at du spiller!", "Tak, fordi du spiller!",
    "Дякуємо, що граєш!")

# ---- The rating prompt, phase by phase. ----

add("rating.Enjoying.title",
    "Are you enjoying Zintar 2?", "Tu aimes Zintar 2 ?", "Gefällt dir Zintar 2?", "Тебе нравится Zintar 2?",
    "你喜欢 Zintar 2 吗？", "¿Te gusta Zintar 2?", "Zintar 2 を楽しんでる？", "Pidätkö Zintar 2:sta?",
    "Zintar 2 재미있나요?", "Zintar 2'yi sevdin mi?", "از Zintar 2 لذت می‌بری؟", "Ti piace Zintar 2?",
    "Você está curtindo Zintar 2?", "你喜歡 Zintar 2 嗎？", "Adakah anda seronok bermain Zintar 2?",
    "هل تستمتع بـ Zintar 2؟", "สนุกกับ Zintar 2 ไหม", "Vind je Zintar 2 leuk?", "Podoba ci się Zintar 2?",
    "Gillar du Zintar 2?", "Liker du Zintar 2?", "Kan du lide Zintar 2?", "Тобі подобається Zintar 2?")
add("rating.Enjoying.yes",
    "Yes!", "Oui !", "Ja!", "Да!", "喜欢！", "¡Sí!", "うん！", "Kyllä!", "네!", "Evet!", "بله!", "Sì!", "Sim!", "喜歡！",
    "Ya!", "نعم!", "สนุก!", "Ja!", "Tak!", "Ja!", "Ja!", "Ja!", "Так!")
add("rating.Enjoying.no",
    "Not really", "Pas vraiment", "Nicht wirklich", "Не очень", "不太喜欢", "No mucho", "あまり", "En oikeastaan",
    "별로예요", "Pek değil", "نه چندان", "Non molto", "Nem tanto", "不太喜歡", "Tidak juga", "ليس كثيرًا", "ไม่ค่อย",
    "Niet echt", "Nie bardzo", "Inte riktigt", "Ikke egentlig", "Ikke rigtig", "Не дуже")
add("rating.Rating.title",
    "Would you rate the game? It helps us a lot.", "Tu veux bien noter le jeu ? Ça nous aide beaucoup.",
    "Bewertest du das Spiel? Das hilft uns sehr.", "Оценишь игру? Это нам очень поможет.", "愿意给游戏评分吗？这对我们帮助很大。",
    "¿Valoras el juego? Nos ayuda mucho.", "ゲームを評価してくれる？とても励みになるよ。", "Arvioisitko pelin? Se auttaa meitä paljon.",
    "게임을 평가해 줄래요? 큰 도움이 돼요.", "Oyunu puanlar mısın? Bize çok yardımı olur.", "به بازی امتیاز می‌دهی؟ خیلی کمکمان می‌کند.",
    "Valuteresti il gioco? Ci aiuta molto.", "Que tal avaliar o jogo? Isso ajuda muito.", "願意給遊戲評分嗎？這對我們幫助很大。",
    "Sudi menilai permainan ini? Ia banyak membantu kami.", "هل تقيّم اللعبة؟ هذا يساعدنا كثيرًا.",
    "ช่วยให้คะแนนเกมหน่อยได้ไหม จะช่วยเราได้มาก", "Wil je het spel beoordelen? Dat helpt ons enorm.",
    "Ocenisz grę? To nam bardzo pomoże.", "Vill du betygsätta spelet? Det hjälper oss mycket.",
    "Vil du vurdere spillet? Det hjelper oss mye.", "Vil du bedømme spillet? Det hjælper os meget.",
    "Оціниш гру? Це дуже нам допоможе.")
add("rating.Rating.yes",
    "Rate it", "Noter", "Bewerten", "Оценить", "去评分", "Valorar", "評価する", "Arvioi", "평가하기", "Puanla", "امتیاز بده",
    "Valuta", "Avaliar", "去評分", "Nilai", "قيّم", "ให้คะแนน", "Beoordelen", "Oceń", "Betygsätt", "Vurder", "Bedøm",
    "Оцінити")
add("rating.Rating.no",
    "No, thanks", "Non, merci", "Nein, danke", "Нет, спасибо", "不用了", "No, gracias", "やめておく", "Ei kiitos",
    "괜찮아요", "Hayır, teşekkürler", "نه، ممنون", "No, grazie", "Não, obrigado", "不用了", "Tidak, terima kasih",
    "لا، شكرًا", "ไม่ล่ะ ขอบคุณ", "Nee, bedankt", "Nie, dziękuję", "Nej tack", "Nei takk", "Nej tak", "Ні, дякую")
add("rating.SendingFeedback.title",
    "Would you tell us what we could do better?", "Tu nous dis ce qu'on pourrait améliorer ?",
    "Sagst du uns, was wir besser machen können?", "Расскажешь, что нам улучшить?", "能告诉我们哪里可以做得更好吗？",
    "¿Nos cuentas qué podríamos mejorar?", "どこを良くできるか教えてくれる？", "Kertoisitko, mitä voisimme parantaa?",
    "어떤 점을 개선하면 좋을지 알려 줄래요?", "Neyi daha iyi yapabileceğimizi söyler misin?",
    "به ما می‌گویی چه چیزی را می‌توانیم بهتر کنیم؟", "Ci dici cosa potremmo migliorare?",
    "Pode nos contar o que poderíamos melhorar?", "能告訴我們哪裡可以做得更好嗎？",
    "Sudi beritahu kami apa yang boleh diperbaiki?", "هل تخبرنا بما يمكننا تحسينه؟",
    "บอกเราหน่อยได้ไหมว่าควรปรับปรุงอะไร", "Vertel je ons wat we beter kunnen doen?",
    "Powiesz nam, co możemy poprawić?", "Berättar du vad vi kan göra bättre?", "Vil du fortelle oss hva vi kan gjøre bedre?",
    "Vil du fortælle os, hvad vi kan gøre bedre?", "Розкажеш, що нам покращити?")
add("rating.SendingFeedback.yes",
    "Write to us", "Nous écrire", "Schreib uns", "Написать нам", "写信给我们", "Escríbenos", "メールを送る", "Kirjoita meille",
    "메일 보내기", "Bize yaz", "برایمان بنویس", "Scrivici", "Escreva para nós", "寫信給我們", "Tulis kepada kami",
    "راسلنا", "เขียนถึงเรา", "Schrijf ons", "Napisz do nas", "Skriv till oss", "Skriv til oss", "Skriv til os",
    "Написати нам")
add("rating.SendingFeedback.no",
    "Not now", "Pas maintenant", "Nicht jetzt", "Не сейчас", "以后再说", "Ahora no", "今はいい", "Ei nyt", "나중에요",
    "Şimdi değil", "الان نه", "Non ora", "Agora não", "以後再說", "Bukan sekarang", "ليس الآن", "ไว้ทีหลัง", "Niet nu",
    "Nie teraz", "Inte nu", "Ikke nå", "Ikke nu", "Не зараз")

# ---- Reminders and menu badges. ----

add("notifications.local.title1",
    "The cube is waiting", "Le cube t'attend", "Der Würfel wartet", "Куб ждёт тебя", "方块在等你", "El cubo te espera",
    "キューブが待ってるよ", "Kuutio odottaa", "큐브가 기다리고 있어요", "Küp seni bekliyor", "مکعب منتظر توست",
    "Il cubo ti aspetta", "O cubo está esperando", "方塊在等你", "Kiub sedang menunggu", "المكعب بانتظارك",
    "ลูกบาศก์รอคุณอยู่", "De kubus wacht op je", "Sześcian na ciebie czeka", "Kuben väntar", "Kuben venter",
    "Terningen venter", "Куб чекає на тебе")
add("notifications.local.title2",
    "New rooms to cross", "De nouvelles salles à traverser", "Neue Räume warten", "Новые комнаты ждут",
    "新的房间等你穿越", "Nuevas salas por cruzar", "新しい部屋が待ってるよ", "Uusia huoneita odottaa",
    "건너갈 새 방이 있어요", "Geçilecek yeni odalar var", "اتاق‌های تازه‌ای برای گذشتن", "Nuove stanze da attraversare",
    "Novas salas para atravessar", "新的房間等你穿越", "Bilik baharu untuk diredah", "غرف جديدة لتعبرها",
    "ห้องใหม่รอให้ผ่าน", "Nieuwe kamers wachten", "Nowe pokoje do przejścia", "Nya rum att ta sig igenom",
    "Nye rom å komme gjennom", "Nye rum at komme igennem", "Нові кімнати чекають")
add("notifications.local.text1",
    "A few swipes are all it takes: come back and keep your streak going.",
    "Quelques glissements suffisent : reviens et garde ta série.",
    "Ein paar Wischer genügen: Komm zurück und setz deine Serie fort.",
    "Хватит пары движений пальцем: возвращайся и продолжай серию.",
    "只需滑动几下：回来继续保持你的连胜吧。",
    "Bastan unos deslizamientos: vuelve y sigue tu racha.",
    "数回スワイプするだけ。戻ってきて連続記録を続けよう。",
    "Muutama pyyhkäisy riittää: palaa ja jatka putkeasi.",
    "몇 번만 밀면 돼요. 돌아와서 연속 기록을 이어 가세요.",
    "Birkaç kaydırma yeter: geri dön ve serini sürdür.",
    "چند کشیدن کافی است: برگرد و رشته‌ات را ادامه بده.",
    "Bastano pochi scorrimenti: torna e continua la tua serie.",
    "Bastam alguns deslizes: volte e continue sua sequência.",
    "只需滑動幾下：回來繼續保持你的連勝吧。",
    "Beberapa leretan sahaja: kembalilah dan teruskan rentetan anda.",
    "بضع سحبات تكفي: عد وواصل سلسلتك.",
    "ปัดแค่ไม่กี่ครั้ง กลับมาเล่นต่อให้สถิติไม่ขาดตอน",
    "Een paar keer vegen is genoeg: kom terug en houd je reeks vast.",
    "Wystarczy kilka przesunięć: wróć i kontynuuj swoją serię.",
    "Några svep räcker: kom tillbaka och håll igång din svit.",
    "Noen sveip er alt som trengs: kom tilbake og hold rekken i gang.",
    "Et par strøg er nok: kom tilbage og hold din stime i gang.",
    "Досить кількох рухів пальцем: повертайся й продовжуй серію.")
add("notifications.local.text2",
    "Today's daily level is ready. Can you read the rules faster than yesterday?",
    "Le niveau du jour est prêt. Sauras-tu lire les règles plus vite qu'hier ?",
    "Das Tageslevel ist bereit. Liest du die Regeln schneller als gestern?",
    "Уровень дня готов. Прочитаешь правила быстрее, чем вчера?",
    "今天的每日关卡已就绪。你能比昨天更快读懂规则吗？",
    "El nivel del día está listo. ¿Leerás las reglas más rápido que ayer?",
    "今日のレベルの準備ができたよ。昨日より速くルールを読めるかな？",
    "Päivän taso on valmis. Luetko säännöt nopeammin kuin eilen?",
    "오늘의 데일리 레벨이 준비됐어요. 어제보다 빨리 규칙을 읽을 수 있을까요?",
    "Günün seviyesi hazır. Kuralları dünden hızlı okuyabilecek misin?",
    "مرحلهٔ امروز آماده است. می‌توانی قانون‌ها را سریع‌تر از دیروز بخوانی؟",
    "Il livello del giorno è pronto. Leggerai le regole più in fretta di ieri?",
    "O nível do dia está pronto. Você vai ler as regras mais rápido que ontem?",
    "今天的每日關卡已就緒。你能比昨天更快讀懂規則嗎？",
    "Tahap harian hari ini sudah sedia. Bolehkah anda membaca peraturan lebih pantas daripada semalam?",
    "مستوى اليوم جاهز. هل ستقرأ القواعد أسرع من أمس؟",
    "ด่านประจำวันพร้อมแล้ว คุณจะอ่านกฎได้เร็วกว่าเมื่อวานไหม",
    "Het level van de dag staat klaar. Lees je de regels sneller dan gisteren?",
    "Poziom dnia jest gotowy. Przeczytasz reguły szybciej niż wczoraj?",
    "Dagens nivå är redo. Kan du läsa reglerna snabbare än i går?",
    "Dagens nivå er klart. Klarer du å lese reglene raskere enn i går?",
    "Dagens bane er klar. Kan du læse reglerne hurtigere end i går?",
    "Рівень дня готовий. Прочитаєш правила швидше, ніж учора?")
add("notifications.local.text3",
    "Stars are waiting behind the next doors. One more level?",
    "Des étoiles t'attendent derrière les prochaines portes. Encore un niveau ?",
    "Hinter den nächsten Türen warten Sterne. Noch ein Level?",
    "За следующими дверями ждут звёзды. Ещё один уровень?",
    "下一扇门后有星星在等你。再来一关？",
    "Hay estrellas esperando tras las próximas puertas. ¿Otro nivel?",
    "次のドアの向こうで星が待ってるよ。もう1レベルどう？",
    "Seuraavien ovien takana odottaa tähtiä. Vielä yksi taso?",
    "다음 문 너머에 별이 기다리고 있어요. 한 레벨 더 할까요?",
    "Sonraki kapıların ardında yıldızlar seni bekliyor. Bir seviye daha?",
    "پشت درهای بعدی ستاره‌ها منتظرند. یک مرحلهٔ دیگر؟",
    "Dietro le prossime porte ti aspettano delle stelle. Ancora un livello?",
    "Há estrelas esperando atrás das próximas portas. Mais um nível?",
    "下一扇門後有星星在等你。再來一關？",
    "Bintang sedang menunggu di sebalik pintu seterusnya. Satu tahap lagi?",
    "نجوم تنتظرك خلف الأبواب التالية. مستوى آخر؟",
    "มีดาวรออยู่หลังประตูบานถัดไป อีกสักด่านไหม",
    "Achter de volgende deuren wachten sterren. Nog één level?",
    "Za kolejnymi drzwiami czekają gwiazdki. Jeszcze jeden poziom?",
    "Stjärnor väntar bakom nästa dörrar. En nivå till?",
    "Stjerner venter bak de neste dørene. Ett nivå til?",
    "Stjerner venter bag de næste døre. En bane mere?",
    "За наступними дверима чекають зірки. Ще один рівень?")
add("notifications.collections.newBuyable",
    "Something new is within reach!", "Une nouveauté est à ta portée !", "Etwas Neues ist in Reichweite!",
    "Тебе доступно кое-что новое!", "有新东西可以入手了！", "¡Tienes algo nuevo a tu alcance!", "新しいアイテムが手に入るよ！",
    "Jotain uutta on ulottuvillasi!", "새로운 아이템을 살 수 있어요!", "Yeni bir şey artık senin olabilir!",
    "چیز تازه‌ای در دسترس توست!", "Qualcosa di nuovo è alla tua portata!", "Algo novo está ao seu alcance!",
    "有新東西可以入手了！", "Sesuatu yang baharu kini dalam jangkauan anda!", "شيء جديد أصبح في متناولك!",
    "มีของใหม่ที่คุณซื้อได้แล้ว!", "Er ligt iets nieuws binnen handbereik!", "Coś nowego jest w twoim zasięgu!",
    "Något nytt finns inom räckhåll!", "Noe nytt er innen rekkevidde!", "Noget nyt er inden for rækkevidde!",
    "Тобі доступне щось нове!")

# ---- Achievements: names and descriptions ("achievement.<id>.name" and ".description"). ----

# Worlds won in full: the world's title (from the content's world titles) set in one phrase per language.
WORLD_NAME = ["{w}: Complete", "Monde « {w} » terminé", "Welt „{w}“ geschafft", "Мир «{w}» пройден", "完成「{w}」",
              "Mundo «{w}» completado", "「{w}」制覇", "Maailma ”{w}” läpäisty", "‘{w}’ 정복", "“{w}” dünyası tamam",
              "دنیای «{w}» تمام شد", "Mondo «{w}» completato", "Mundo “{w}” concluído", "完成「{w}」",
              "Dunia “{w}” selesai", "عالم «{w}» مكتمل", "พิชิต “{w}”", "Wereld ‘{w}’ voltooid",
              "Świat „{w}” ukończony", "Världen ”{w}” klar", "Verden «{w}» fullført", "Verden “{w}” gennemført",
              "Світ «{w}» пройдено"]
WORLD_DESCRIPTION = ["Win every level of the world “{w}”.", "Gagne tous les niveaux du monde « {w} ».",
                     "Gewinne alle Level der Welt „{w}“.", "Пройди все уровни мира «{w}».", "通关世界「{w}」中的所有关卡。",
                     "Gana todos los niveles del mundo «{w}».", "ワールド「{w}」のすべてのレベルをクリアしよう。",
                     "Voita kaikki maailman ”{w}” tasot.", "‘{w}’ 월드의 모든 레벨을 클리어하세요.",
                     "“{w}” dünyasının tüm seviyelerini kazan.", "همهٔ مرحله‌های دنیای «{w}» را ببر.",
                     "Vinci tutti i livelli del mondo «{w}».", "Vença todos os níveis do mundo “{w}”.",
                     "通關世界「{w}」中的所有關卡。", "Menangi setiap tahap dunia “{w}”.", "اربح كل مستويات عالم «{w}».",
                     "ชนะทุกด่านในโลก “{w}”", "Win alle levels van de wereld ‘{w}’.",
                     "Wygraj wszystkie poziomy świata „{w}”.", "Vinn alla nivåer i världen ”{w}”.",
                     "Vinn alle nivåene i verdenen «{w}».", "Vind alle baner i verdenen “{w}”.",
                     "Пройди всі рівні світу «{w}»."]

ACHIEVEMENT_TEXTS = {
    "Diamonds_500": (
        ["Treasure Chest", "Coffre au trésor", "Schatztruhe", "Сундук с сокровищами", "宝箱", "Cofre del tesoro",
         "宝箱", "Aarrearkku", "보물 상자", "Hazine sandığı", "صندوق گنج", "Forziere", "Baú do tesouro", "寶箱",
         "Peti harta karun", "صندوق الكنز", "หีบสมบัติ", "Schatkist", "Skrzynia skarbów", "Skattkista", "Skattkiste",
         "Skattekiste", "Скриня зі скарбами"],
        ["Own 500 diamonds at once.", "Possède 500 diamants à la fois.", "Besitze 500 Diamanten auf einmal.",
         "Имей 500 алмазов одновременно.", "同时拥有 500 颗钻石。", "Ten 500 diamantes a la vez.", "ダイヤモンドを一度に500個持とう。",
         "Omista 500 timanttia kerralla.", "다이아몬드를 동시에 500개 보유하세요.", "Aynı anda 500 elmasın olsun.",
         "500 الماس را یک‌جا داشته باش.", "Possiedi 500 diamanti contemporaneamente.", "Tenha 500 diamantes de uma vez.",
         "同時擁有 500 顆鑽石。", "Miliki 500 berlian sekali gus.", "امتلك 500 ماسة في وقت واحد.",
         "มีเพชร 500 เม็ดในคราวเดียว", "Bezit 500 diamanten tegelijk.", "Miej naraz 500 diamentów.",
         "Ha 500 diamanter på en gång.", "Ha 500 diamanter på én gang.", "Hav 500 diamanter på én gang.",
         "Май 500 діамантів одночасно."]),
    "AThousandDeaths": (
        ["Never Give Up", "Ne jamais abandonner", "Niemals aufgeben", "Не сдавайся", "永不放弃", "Nunca te rindas",
         "あきらめない", "Älä koskaan luovuta", "포기는 없다", "Asla pes etme", "هرگز تسلیم نشو", "Mai arrendersi",
         "Nunca desista", "永不放棄", "Jangan sesekali mengalah", "لا تستسلم أبدًا", "ไม่มีวันยอมแพ้", "Nooit opgeven",
         "Nigdy się nie poddawaj", "Ge aldrig upp", "Gi aldri opp", "Giv aldrig op", "Ніколи не здавайся"],
        ["Lose 1000 times and keep playing.", "Perds 1000 fois et continue de jouer.",
         "Verliere 1000-mal und spiele weiter.", "Проиграй 1000 раз и продолжай играть.", "失败 1000 次仍继续游戏。",
         "Pierde 1000 veces y sigue jugando.", "1000回失敗しても遊び続けよう。", "Häviä 1000 kertaa ja jatka pelaamista.",
         "1000번 실패해도 계속 플레이하세요.", "1000 kez kaybet ve oynamaya devam et.", "1000 بار بباز و باز هم بازی کن.",
         "Perdi 1000 volte e continua a giocare.", "Perca 1000 vezes e continue jogando.", "失敗 1000 次仍繼續遊戲。",
         "Kalah 1000 kali dan terus bermain.", "اخسر 1000 مرة وواصل اللعب.", "แพ้ 1000 ครั้งแล้วยังเล่นต่อ",
         "Verlies 1000 keer en blijf spelen.", "Przegraj 1000 razy i graj dalej.", "Förlora 1000 gånger och fortsätt spela.",
         "Tap 1000 ganger og fortsett å spille.", "Tab 1000 gange, og bliv ved med at spille.",
         "Програй 1000 разів і грай далі."]),
    "BestReaction_50ms": (
        ["Lightning Reflexes", "Réflexes éclair", "Blitzreflexe", "Молниеносная реакция", "闪电反应", "Reflejos de rayo",
         "電光石火", "Salamannopeat refleksit", "번개 같은 반사 신경", "Yıldırım refleksleri", "واکنش برق‌آسا",
         "Riflessi fulminei", "Reflexos relâmpago", "閃電反應", "Refleks kilat", "ردود فعل خاطفة", "ไวดั่งสายฟ้า",
         "Bliksemsnelle reflexen", "Błyskawiczny refleks", "Blixtsnabba reflexer", "Lynraske reflekser",
         "Lynhurtige reflekser", "Блискавична реакція"],
        ["Answer a room in 50 milliseconds or less.", "Réponds à une salle en 50 millisecondes ou moins.",
         "Beantworte einen Raum in 50 Millisekunden oder weniger.", "Ответь в комнате за 50 миллисекунд или быстрее.",
         "在 50 毫秒内完成一个房间。", "Supera una sala en 50 milisegundos o menos.",
         "50ミリ秒以内に部屋を突破しよう。", "Vastaa huoneeseen 50 millisekunnissa tai nopeammin.",
         "50밀리초 안에 방을 통과하세요.", "Bir odayı 50 milisaniye veya daha kısa sürede geç.",
         "در 50 میلی‌ثانیه یا کمتر به یک اتاق پاسخ بده.", "Supera una stanza in 50 millisecondi o meno.",
         "Passe por uma sala em 50 milissegundos ou menos.", "在 50 毫秒內完成一個房間。",
         "Jawab satu bilik dalam 50 milisaat atau kurang.", "اجتز غرفة في 50 جزءًا من الثانية أو أقل.",
         "ผ่านห้องภายใน 50 มิลลิวินาทีหรือเร็วกว่า", "Beantwoord een kamer in 50 milliseconden of minder.",
         "Przejdź pokój w 50 milisekund lub szybciej.", "Klara ett rum på 50 millisekunder eller mindre.",
         "Klar et rom på 50 millisekunder eller mindre.", "Klar et rum på 50 millisekunder eller mindre.",
         "Пройди кімнату за 50 мілісекунд або швидше."]),
    "BestReaction_100ms": (
        ["Quick Reflexes", "Réflexes rapides", "Schnelle Reflexe", "Быстрая реакция", "反应敏捷", "Reflejos rápidos",
         "すばやい反応", "Nopeat refleksit", "빠른 반사 신경", "Hızlı refleksler", "واکنش سریع", "Riflessi pronti",
         "Reflexos rápidos", "反應敏捷", "Refleks pantas", "ردود فعل سريعة", "ตอบสนองไว", "Snelle reflexen",
         "Szybki refleks", "Snabba reflexer", "Raske reflekser", "Hurtige reflekser", "Швидка реакція"],
        ["Answer a room in 100 milliseconds or less.", "Réponds à une salle en 100 millisecondes ou moins.",
         "Beantworte einen Raum in 100 Millisekunden oder weniger.", "Ответь в комнате за 100 миллисекунд или быстрее.",
         "在 100 毫秒内完成一个房间。", "Supera una sala en 100 milisegundos o menos.",
         "100ミリ秒以内に部屋を突破しよう。", "Vastaa huoneeseen 100 millisekunnissa tai nopeammin.",
         "100밀리초 안에 방을 통과하세요.", "Bir odayı 100 milisaniye veya daha kısa sürede geç.",
         "در 100 میلی‌ثانیه یا کمتر به یک اتاق پاسخ بده.", "Supera una stanza in 100 millisecondi o meno.",
         "Passe por uma sala em 100 milissegundos ou menos.", "在 100 毫秒內完成一個房間。",
         "Jawab satu bilik dalam 100 milisaat atau kurang.", "اجتز غرفة في 100 جزء من الثانية أو أقل.",
         "ผ่านห้องภายใน 100 มิลลิวินาทีหรือเร็วกว่า", "Beantwoord een kamer in 100 milliseconden of minder.",
         "Przejdź pokój w 100 milisekund lub szybciej.", "Klara ett rum på 100 millisekunder eller mindre.",
         "Klar et rom på 100 millisekunder eller mindre.", "Klar et rum på 100 millisekunder eller mindre.",
         "Пройди кімнату за 100 мілісекунд або швидше."]),
    "Challenge_8Levels_1Star": (
        ["Challenger", "Challenger", "Herausforderer", "Претендент", "挑战者", "Aspirante", "チャレンジャー", "Haastaja",
         "도전자", "Meydan okuyan", "چالش‌جو", "Sfidante", "Desafiante", "挑戰者", "Pencabar", "المتحدي", "ผู้ท้าชิง",
         "Uitdager", "Pretendent", "Utmanare", "Utfordrer", "Udfordrer", "Претендент"],
        ["Earn a star in 8 levels of the challenge track.",
         "Gagne une étoile dans 8 niveaux du parcours Défi.",
         "Verdiene in 8 Leveln der Herausforderungsstrecke einen Stern.",
         "Получи звезду в 8 уровнях маршрута «Испытание».", "在挑战路线的 8 个关卡中各获得一颗星。",
         "Consigue una estrella en 8 niveles de la ruta Desafío.", "チャレンジコースの8レベルで星を獲得しよう。",
         "Ansaitse tähti haasteradan 8 tasolla.", "챌린지 코스의 8개 레벨에서 별을 얻으세요.",
         "Meydan okuma parkurunun 8 seviyesinde yıldız kazan.", "در 8 مرحله از مسیر چالش یک ستاره بگیر.",
         "Ottieni una stella in 8 livelli del percorso Sfida.", "Ganhe uma estrela em 8 níveis da trilha Desafio.",
         "在挑戰路線的 8 個關卡中各獲得一顆星。", "Dapatkan satu bintang dalam 8 tahap laluan cabaran.",
         "احصل على نجمة في 8 مستويات من مسار التحدي.", "ได้ดาวใน 8 ด่านของเส้นทางท้าทาย",
         "Verdien een ster in 8 levels van de uitdagingsroute.", "Zdobądź gwiazdkę w 8 poziomach ścieżki „Wyzwanie”.",
         "Få en stjärna på 8 nivåer i utmaningsbanan.", "Få en stjerne på 8 nivåer i utfordringsløypa.",
         "Få en stjerne på 8 baner i udfordringsruten.", "Отримай зірку у 8 рівнях маршруту «Випробування»."]),
    "Credits": (
        ["Behind the Scenes", "Dans les coulisses", "Hinter den Kulissen", "За кулисами", "幕后", "Entre bastidores",
         "舞台裏", "Kulissien takana", "비하인드 스토리", "Perde arkası", "پشت صحنه", "Dietro le quinte", "Nos bastidores",
         "幕後", "Di sebalik tabir", "خلف الكواليس", "เบื้องหลัง", "Achter de schermen", "Za kulisami",
         "Bakom kulisserna", "Bak kulissene", "Bag kulisserne", "За лаштунками"],
        ["Read the credits.", "Lis le générique.", "Lies den Abspann.", "Прочитай титры.", "查看制作人员名单。",
         "Lee los créditos.", "クレジットを見よう。", "Lue tekijätiedot.", "크레딧을 확인하세요.", "Emeği geçenleri oku.",
         "فهرست سازندگان را بخوان.", "Leggi i titoli di coda.", "Leia os créditos.", "查看製作人員名單。",
         "Baca senarai penghargaan.", "اقرأ قائمة المشاركين.", "อ่านรายชื่อผู้สร้าง", "Lees de aftiteling.",
         "Przeczytaj napisy końcowe.", "Läs eftertexterna.", "Les rulleteksten.", "Læs rulleteksterne.",
         "Прочитай титри."]),
    "Daily_3Consecutives": (
        ["Three in a Row", "Trois à la suite", "Drei in Folge", "Три подряд", "连续三天", "Tres seguidos", "3日連続",
         "Kolme putkeen", "3일 연속", "Üst üste üç", "سه روز پشت سر هم", "Tre di fila", "Três seguidos", "連續三天",
         "Tiga berturut-turut", "ثلاثة على التوالي", "สามวันติด", "Drie op rij", "Trzy z rzędu", "Tre i rad",
         "Tre på rad", "Tre i træk", "Три поспіль"],
        ["Play the daily level 3 days in a row.", "Joue au niveau du jour 3 jours de suite.",
         "Spiele das Tageslevel 3 Tage hintereinander.", "Играй в уровень дня 3 дня подряд.", "连续 3 天玩每日关卡。",
         "Juega el nivel del día 3 días seguidos.", "デイリーレベルを3日連続で遊ぼう。", "Pelaa päivän tasoa 3 päivää putkeen.",
         "데일리 레벨을 3일 연속으로 플레이하세요.", "Günün seviyesini 3 gün üst üste oyna.",
         "مرحلهٔ روزانه را 3 روز پشت سر هم بازی کن.", "Gioca il livello del giorno per 3 giorni di fila.",
         "Jogue o nível do dia 3 dias seguidos.", "連續 3 天玩每日關卡。", "Main tahap harian 3 hari berturut-turut.",
         "العب مستوى اليوم 3 أيام متتالية.", "เล่นด่านประจำวัน 3 วันติดกัน", "Speel het level van de dag 3 dagen op rij.",
         "Zagraj w poziom dnia 3 dni z rzędu.", "Spela dagens nivå 3 dagar i rad.", "Spill dagens nivå 3 dager på rad.",
         "Spil dagens bane 3 dage i træk.", "Грай у рівень дня 3 дні поспіль."]),
    "Daily_7Consecutives": (
        ["A Whole Week", "Une semaine entière", "Eine ganze Woche", "Целая неделя", "整整一周", "Una semana entera",
         "まるまる1週間", "Koko viikko", "꼬박 일주일", "Koca bir hafta", "یک هفتهٔ کامل", "Una settimana intera",
         "Uma semana inteira", "整整一週", "Seminggu penuh", "أسبوع كامل", "ครบหนึ่งสัปดาห์", "Een hele week",
         "Cały tydzień", "En hel vecka", "En hel uke", "En hel uge", "Цілий тиждень"],
        ["Play the daily level 7 days in a row.", "Joue au niveau du jour 7 jours de suite.",
         "Spiele das Tageslevel 7 Tage hintereinander.", "Играй в уровень дня 7 дней подряд.", "连续 7 天玩每日关卡。",
         "Juega el nivel del día 7 días seguidos.", "デイリーレベルを7日連続で遊ぼう。", "Pelaa päivän tasoa 7 päivää putkeen.",
         "데일리 레벨을 7일 연속으로 플레이하세요.", "Günün seviyesini 7 gün üst üste oyna.",
         "مرحلهٔ روزانه را 7 روز پشت سر هم بازی کن.", "Gioca il livello del giorno per 7 giorni di fila.",
         "Jogue o nível do dia 7 dias seguidos.", "連續 7 天玩每日關卡。", "Main tahap harian 7 hari berturut-turut.",
         "العب مستوى اليوم 7 أيام متتالية.", "เล่นด่านประจำวัน 7 วันติดกัน", "Speel het level van de dag 7 dagen op rij.",
         "Zagraj w poziom dnia 7 dni z rzędu.", "Spela dagens nivå 7 dagar i rad.", "Spill dagens nivå 7 dager på rad.",
         "Spil dagens bane 7 dage i træk.", "Грай у рівень дня 7 днів поспіль."]),
    "Earn_100Stars": (
        ["Star Collector", "Collectionneur d'étoiles", "Sternensammler", "Собиратель звёзд", "星星收藏家",
         "Coleccionista de estrellas", "星コレクター", "Tähtien keräilijä", "별 수집가", "Yıldız koleksiyoncusu",
         "ستاره‌جمع‌کن", "Collezionista di stelle", "Colecionador de estrelas", "星星收藏家", "Pengumpul bintang",
         "جامع النجوم", "นักสะสมดาว", "Sterrenverzamelaar", "Kolekcjoner gwiazdek", "Stjärnsamlare", "Stjernesamler",
         "Stjernesamler", "Збирач зірок"],
        ["Earn 100 stars.", "Gagne 100 étoiles.", "Verdiene 100 Sterne.", "Получи 100 звёзд.", "获得 100 颗星。",
         "Consigue 100 estrellas.", "星を100個獲得しよう。", "Ansaitse 100 tähteä.", "별 100개를 얻으세요.",
         "100 yıldız kazan.", "100 ستاره بگیر.", "Ottieni 100 stelle.", "Ganhe 100 estrelas.", "獲得 100 顆星。",
         "Dapatkan 100 bintang.", "احصل على 100 نجمة.", "ได้ดาว 100 ดวง", "Verdien 100 sterren.",
         "Zdobądź 100 gwiazdek.", "Få 100 stjärnor.", "Få 100 stjerner.", "Få 100 stjerner.", "Здобудь 100 зірок."]),
    "Earn_200Stars": (
        ["Star Hunter", "Chasseur d'étoiles", "Sternenjäger", "Охотник за звёздами", "星星猎人", "Cazador de estrellas",
         "星ハンター", "Tähtien metsästäjä", "별 사냥꾼", "Yıldız avcısı", "شکارچی ستاره", "Cacciatore di stelle",
         "Caçador de estrelas", "星星獵人", "Pemburu bintang", "صائد النجوم", "นักล่าดาว", "Sterrenjager",
         "Łowca gwiazdek", "Stjärnjägare", "Stjernejeger", "Stjernejæger", "Мисливець за зірками"],
        ["Earn 200 stars.", "Gagne 200 étoiles.", "Verdiene 200 Sterne.", "Получи 200 звёзд.", "获得 200 颗星。",
         "Consigue 200 estrellas.", "星を200個獲得しよう。", "Ansaitse 200 tähteä.", "별 200개를 얻으세요.",
         "200 yıldız kazan.", "200 ستاره بگیر.", "Ottieni 200 stelle.", "Ganhe 200 estrelas.", "獲得 200 顆星。",
         "Dapatkan 200 bintang.", "احصل على 200 نجمة.", "ได้ดาว 200 ดวง", "Verdien 200 sterren.",
         "Zdobądź 200 gwiazdek.", "Få 200 stjärnor.", "Få 200 stjerner.", "Få 200 stjerner.", "Здобудь 200 зірок."]),
    "Earn_400Stars": (
        ["Star Master", "Maître des étoiles", "Sternenmeister", "Повелитель звёзд", "星星大师", "Maestro de las estrellas",
         "星マスター", "Tähtien mestari", "별의 달인", "Yıldız ustası", "استاد ستاره‌ها", "Maestro delle stelle",
         "Mestre das estrelas", "星星大師", "Pakar bintang", "سيد النجوم", "เจ้าแห่งดวงดาว", "Sterrenmeester",
         "Mistrz gwiazdek", "Stjärnmästare", "Stjernemester", "Stjernemester", "Володар зірок"],
        ["Earn 400 stars.", "Gagne 400 étoiles.", "Verdiene 400 Sterne.", "Получи 400 звёзд.", "获得 400 颗星。",
         "Consigue 400 estrellas.", "星を400個獲得しよう。", "Ansaitse 400 tähteä.", "별 400개를 얻으세요.",
         "400 yıldız kazan.", "400 ستاره بگیر.", "Ottieni 400 stelle.", "Ganhe 400 estrelas.", "獲得 400 顆星。",
         "Dapatkan 400 bintang.", "احصل على 400 نجمة.", "ได้ดาว 400 ดวง", "Verdien 400 sterren.",
         "Zdobądź 400 gwiazdek.", "Få 400 stjärnor.", "Få 400 stjerner.", "Få 400 stjerner.", "Здобудь 400 зірок."]),
    "FirstLevel": (
        ["First Victory", "Première victoire", "Erster Sieg", "Первая победа", "首次胜利", "Primera victoria", "初勝利",
         "Ensimmäinen voitto", "첫 승리", "İlk zafer", "نخستین پیروزی", "Prima vittoria", "Primeira vitória", "首次勝利",
         "Kemenangan pertama", "الفوز الأول", "ชัยชนะครั้งแรก", "Eerste overwinning", "Pierwsze zwycięstwo",
         "Första segern", "Første seier", "Første sejr", "Перша перемога"],
        ["Win your first level.", "Gagne ton premier niveau.", "Gewinne dein erstes Level.", "Пройди свой первый уровень.",
         "通关你的第一个关卡。", "Gana tu primer nivel.", "最初のレベルをクリアしよう。", "Voita ensimmäinen tasosi.",
         "첫 레벨을 클리어하세요.", "İlk seviyeni kazan.", "نخستین مرحله‌ات را ببر.", "Vinci il tuo primo livello.",
         "Vença seu primeiro nível.", "通關你的第一個關卡。", "Menangi tahap pertama anda.", "اربح مستواك الأول.",
         "ผ่านด่านแรกของคุณ", "Win je eerste level.", "Wygraj swój pierwszy poziom.", "Vinn din första nivå.",
         "Vinn ditt første nivå.", "Vind din første bane.", "Пройди свій перший рівень."]),
    "UltimateSurvivor_3Stars": (
        ["Ultimate Survivor", "As de la survie", "Überlebenskünstler", "Мастер выживания", "终极幸存者",
         "Maestro de la supervivencia", "究極のサバイバー", "Mestariselviytyjä", "최후의 생존자", "Hayatta kalma ustası",
         "بازماندهٔ برتر", "Maestro della sopravvivenza", "Mestre da sobrevivência", "終極倖存者", "Juara Kemandirian",
         "الناجي البارع", "ผู้รอดชีวิตขั้นสุดยอด", "Overlevingskunstenaar", "Mistrz przetrwania", "Överlevnadsexperten",
         "Overlevelseseksperten", "Overlevelseseksperten", "Майстер виживання"],
        ["Earn 3 stars in the survival level without a continue.",
         "Gagne 3 étoiles au niveau de survie sans continuer.",
         "Verdiene im Überlebenslevel 3 Sterne, ohne fortzusetzen.",
         "Получи 3 звезды на уровне выживания без продолжений.", "在生存关卡中不续关获得 3 颗星。",
         "Consigue 3 estrellas en el nivel de supervivencia sin continuar.", "サバイバルレベルでコンティニューせずに星3つを獲得しよう。",
         "Ansaitse 3 tähteä selviytymistasolla jatkamatta.", "이어하기 없이 서바이벌 레벨에서 별 3개를 얻으세요.",
         "Hayatta kalma seviyesinde devam etmeden 3 yıldız kazan.", "در مرحلهٔ بقا بدون ادامه دادن 3 ستاره بگیر.",
         "Ottieni 3 stelle nel livello sopravvivenza senza continuare.",
         "Ganhe 3 estrelas no nível de sobrevivência sem continuar.", "在生存關卡中不接關獲得 3 顆星。",
         "Dapatkan 3 bintang dalam tahap Kemandirian tanpa meneruskan.",
         "احصل على 3 نجوم في مستوى البقاء دون متابعة.", "ได้ 3 ดาวในด่านเอาชีวิตรอดโดยไม่เล่นต่อ",
         "Verdien 3 sterren in het overlevingslevel zonder door te gaan.",
         "Zdobądź 3 gwiazdki w poziomie przetrwania bez kontynuacji.",
         "Få 3 stjärnor på överlevnadsnivån utan att fortsätta.",
         "Få 3 stjerner på overlevelsesnivået uten å fortsette.",
         "Få 3 stjerner på overlevelsesbanen uden at fortsætte.",
         "Здобудь 3 зірки на рівні виживання без продовжень."]),
    "Unlock_10Characters": (
        ["Big Family", "Grande famille", "Große Familie", "Большая семья", "大家庭", "Gran familia", "大家族",
         "Iso perhe", "대가족", "Kalabalık aile", "خانوادهٔ بزرگ", "Grande famiglia", "Família grande", "大家庭",
         "Keluarga besar", "عائلة كبيرة", "ครอบครัวใหญ่", "Grote familie", "Wielka rodzina", "Stor familj",
         "Stor familie", "Stor familie", "Велика родина"],
        ["Unlock 10 characters.", "Débloque 10 personnages.", "Schalte 10 Figuren frei.", "Открой 10 персонажей.",
         "解锁 10 个角色。", "Desbloquea 10 personajes.", "キャラクターを10体解放しよう。", "Avaa 10 hahmoa.",
         "캐릭터 10개를 잠금 해제하세요.", "10 karakterin kilidini aç.", "10 شخصیت را باز کن.", "Sblocca 10 personaggi.",
         "Desbloqueie 10 personagens.", "解鎖 10 個角色。", "Buka 10 watak.", "افتح 10 شخصيات.", "ปลดล็อกตัวละคร 10 ตัว",
         "Ontgrendel 10 personages.", "Odblokuj 10 postaci.", "Lås upp 10 figurer.", "Lås opp 10 figurer.",
         "Lås 10 figurer op.", "Відкрий 10 персонажів."]),
    "UnlockChallengeTrack": (
        ["Up for a Challenge", "Place au défi", "Bereit für die Herausforderung", "Время испытаний", "迎接挑战",
         "A por el desafío", "挑戦の始まり", "Valmiina haasteeseen", "도전 준비 완료", "Meydan okumaya hazır",
         "آمادهٔ چالش", "Tempo di sfide", "Hora do desafio", "迎接挑戰", "Sedia untuk cabaran",
         "مستعد للتحدي", "พร้อมรับความท้าทาย", "Klaar voor de uitdaging", "Czas na wyzwanie", "Redo för utmaningen",
         "Klar for utfordringen", "Klar til udfordringen", "Час випробувань"],
        ["Unlock the challenge track.", "Débloque le parcours Défi.", "Schalte die Herausforderungsstrecke frei.",
         "Открой маршрут «Испытание».", "解锁挑战路线。", "Desbloquea la ruta Desafío.", "チャレンジコースを解放しよう。",
         "Avaa haasterata.", "챌린지 코스를 잠금 해제하세요.", "Meydan okuma parkurunun kilidini aç.", "مسیر چالش را باز کن.",
         "Sblocca il percorso Sfida.", "Desbloqueie a trilha Desafio.", "解鎖挑戰路線。", "Buka laluan cabaran.",
         "افتح مسار التحدي.", "ปลดล็อกเส้นทางท้าทาย", "Ontgrendel de uitdagingsroute.", "Odblokuj ścieżkę „Wyzwanie”.",
         "Lås upp utmaningsbanan.", "Lås opp utfordringsløypa.", "Lås udfordringsruten op.",
         "Відкрий маршрут «Випробування»."]),
}


def add_achievements():
    import sys
    sys.path.insert(0, packs.HERE)
    import services
    import translations_worlds
    titles = dict(translations_worlds.WORLD_TITLES)
    titles.update(translations_worlds.OTHER_WORLD_TITLES)
    for achievement_id, world in services.world_achievements():
        add("achievement.%s.name" % achievement_id,
            *[WORLD_NAME[i].format(w=titles[world][language]) for i, language in enumerate(LANGUAGES)])
        add("achievement.%s.description" % achievement_id,
            *[WORLD_DESCRIPTION[i].format(w=titles[world][language]) for i, language in enumerate(LANGUAGES)])
    for achievement_id, (names, descriptions) in ACHIEVEMENT_TEXTS.items():
        add("achievement.%s.name" % achievement_id, *names)
        add("achievement.%s.description" % achievement_id, *descriptions)


def main():
    add_achievements()
    packs.write_packs("Services", TEXTS)


if __name__ == "__main__":
    main()
