#!/usr/bin/env python3
"""The texts of the settings screen and the phone services (consent, rating, reminders, achievements, badges) in
all 23 languages, written to one "Services" pack a language:

    content/tools/translations_services.py

Each row lists the texts in the order of LANGUAGES. Informal address wherever the language allows it in games;
Brazilian Portuguese; Simplified Chinese for ZH and Traditional for ZHT; Bokmål for NO."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PACKS = os.path.join(HERE, "..", "resources", "LanguagePacks")

LANGUAGES = ["EN", "FR", "DE", "RU", "ZH", "ES", "JA", "FI", "KO", "TR", "FA", "IT", "PT", "ZHT", "MS", "AR",
             "TH", "NL", "PL", "SV", "NO", "DA", "UK"]

TEXTS = {}


def add(key, *texts):
    assert len(texts) == len(LANGUAGES), "%s: %d texts" % (key, len(texts))
    assert key not in TEXTS, key
    TEXTS[key] = texts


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
    "No", "Non", "Nein", "Нет", "否", "No", "いいえ", "Ei", "아니요", "Hayır", "خیر", "No", "Não", "否", "Tidak", "لا",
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
    "자세히", "Daha fazla bilgi", "اطلاعات بیشتر", "Più informazioni", "Saiba mais", "了解詳情", "Maklumat lanjut",
    "مزيد من المعلومات", "ข้อมูลเพิ่มเติม", "Meer info", "Więcej informacji", "Mer info", "Mer info", "Mere info",
    "Докладніше")


def main():
    for index, language in enumerate(LANGUAGES):
        name = "%s-Services_TranslationPack" % language
        pack = {"class": "TranslationPack", "name": name,
                "fields": {"language": index + 1, "masterLanguage": 1,
                           "serializedTranslations": [{"translationId": key, "translationText": texts[index]}
                                                      for key, texts in TEXTS.items()]}}
        with open(os.path.join(PACKS, name + ".json"), "w", encoding="utf-8") as out:
            json.dump(pack, out, ensure_ascii=False, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
