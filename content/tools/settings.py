# The global settings that travel with the configuration: rule-word and door colours for normal and
# colour-blind play, the interface's named colours and the default tunable parameters.

# Token values: red 5, blue 6, yellow 7, green 8, white 9, transparent 10, rainbow 16.
TOKEN_COLORS = [(5, "#E8433AFF"), (6, "#2F7DE1FF"), (7, "#F5C518FF"), (8, "#3DBB5AFF"), (9, "#FFFFFFFF"),
                (10, "#FFFFFF00"), (16, "#FFFFFFFF")]
# Colour-blind play keeps the hues apart in lightness as well (orange, sky blue, pale yellow, teal).
COLORBLIND_TOKEN_COLORS = [(5, "#D55E00FF"), (6, "#56B4E9FF"), (7, "#F0E442FF"), (8, "#009E73FF"),
                           (9, "#FFFFFFFF"), (10, "#FFFFFF00"), (16, "#FFFFFFFF")]
# ColorName values: PrimaryBlack 0, PrimaryWhite 1, Primary 2, Secondary 3, DailyOrange 4, DarkGrey 5.
GAME_COLORS = [(0, "#141821FF"), (1, "#FFFFFFFF"), (2, "#2F7DE1FF"), (3, "#7A5CFAFF"), (4, "#FF9A1FFF"),
               (5, "#3A3F4BFF")]
# RemoteParameters values with the texts the game reads when nothing is fetched.
DEFAULT_PARAMETERS = [(0, "4"), (1, "2"), (2, "1"), (3, "2"), (4, "5"), (5, "-1"), (6, "0"), (7, "0"), (9, "0"),
                      (10, "0"), (12, "reference"), (14, "3"), (15, "5"), (19, "reference")]

# The languages offered to the player, by Language value: every language the game is translated into
# (EN 1 to UK 23), in that order.
SUPPORTED_LANGUAGES = list(range(1, 24))

# Daily gifts: diamonds, drawn by weight.
DAILY_REWARD_SETS = [(40, 5), (30, 10), (20, 15), (8, 25), (2, 50)]

# Player ranks: id, icon, stars needed for the next rank, diamonds given on reaching it.
PLAYER_RANKS = [("Apprentice", "rank_apprentice", 15, 5), ("Pathfinder", "rank_pathfinder", 45, 10),
                ("Navigator", "rank_navigator", 90, 15), ("Master", "rank_master", 180, 25),
                ("Legend", "rank_legend", 0, 50)]

RANK_TITLES = {
    "Apprentice": ["Apprentice", "Apprenti", "Lehrling", "Ученик", "学徒", "Aprendiz", "見習い", "Oppipoika", "견습생", "Çırak", "نوآموز", "Apprendista", "Aprendiz", "學徒", "Perantis", "مبتدئ", "ผู้ฝึกหัด", "Leerling", "Uczeń", "Lärling", "Lærling", "Lærling", "Учень"],
    "Pathfinder": ["Pathfinder", "Pionnier", "Pfadfinder", "Следопыт", "探路者", "Pionero", "道案内", "Polunetsijä", "길잡이", "İz Sürücü", "ره‌یاب", "Pioniere", "Desbravador", "探路者", "Perintis", "مستكشف الطرق", "ผู้บุกเบิก", "Baanbreker", "Tropiciel", "Stigfinnare", "Stifinner", "Stifinder", "Слідопит"],
    "Navigator": ["Navigator", "Navigateur", "Navigator", "Штурман", "领航员", "Navegante", "航海士", "Suunnistaja", "항해사", "Kaptan", "ناوبر", "Navigatore", "Navegador", "領航員", "Jurumudi", "الملاح", "ผู้นำทาง", "Navigator", "Nawigator", "Navigatör", "Navigatør", "Navigatør", "Штурман"],
    "Master": ["Master", "Maître", "Meister", "Мастер", "大师", "Maestro", "達人", "Mestari", "달인", "Usta", "استاد", "Maestro", "Mestre", "大師", "Pakar", "الخبير", "ปรมาจารย์", "Meester", "Mistrz", "Mästare", "Mester", "Mester", "Майстер"],
    "Legend": ["Legend", "Légende", "Legende", "Легенда", "传奇", "Leyenda", "伝説", "Legenda", "전설", "Efsane", "اسطوره", "Leggenda", "Lenda", "傳奇", "Lagenda", "الأسطورة", "ตำนาน", "Legende", "Legenda", "Legend", "Legende", "Legende", "Легенда"],
}

# The sprite table: id, sprite name (drawn by make_sprites.py). Popups show the first six; the rich-text
# glyphs are listed too, so that their tags can be made from the table.
SPRITES = [("twist", "twist"), ("extraUnlock", "extraUnlock"), ("challengeUnlock", "challengeUnlock"),
           ("locked", "locked"), ("warning", "warning"), ("noConnection", "noConnection"),
           ("TwistIcon", "TwistIcon"), ("InfiniteIcon", "InfiniteIcon"), ("star", "star"), ("diamond", "diamond")]

# The reachability probe: HTTPS site roots tried in order (a public time service, a social network, a code
# host's programming interface); the first answer's "date" header is the server date.
INTERNET_PROBE_ADDRESSES = ["https://www.timeanddate.com/", "https://www.facebook.com/", "https://api.github.com/"]
