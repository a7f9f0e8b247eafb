import Boravia.Ui

// A page of every widget of the toolkit, laid out as a phone screen would be. The scene tests
// use it to check the toolkit's behaviour and look.
Node {
    id: root
    objectName: "Gallery"

    Sprite {
        objectName: "Sfondo"
        anchors.fill: parent
        color: "#eef2f9"
        gradientTo: "#d9e2f1"
    }

    Label {
        objectName: "Titolo"
        x: 24; y: 20; width: 280; height: 46
        text: "Galleria"
        fontSize: 34
        bold: true
        color: "#1b2a4a"
    }
    Texture {
        objectName: "Icona"
        x: 329; y: 18; width: 52; height: 52
        keepAspect: true
    }
    Label {
        objectName: "Sottotitolo"
        x: 24; y: 70; width: 357; height: 48
        fontSize: 17
        color: "#4a5670"
        text: "[1d2cb2]Colori[-] nel testo e un [url=https://example.org/guida]collegamento[/url] da toccare"
    }

    Sprite {
        objectName: "CardPulsanti"
        x: 14; y: 124; width: 377; height: 152
        color: "white"; radius: 24; shadow: true
        Button { objectName: "ButtonOk"; action: "Conferma"; x: 20; y: 20; width: 160; height: 58; text: "OK" }
        Button { action: "ApreFinestra"; x: 197; y: 20; width: 160; height: 58; text: "Apri"; color: "#17a566" }
        Button { objectName: "Disattivo"; action: "Conferma"; x: 20; y: 88; width: 160; height: 50; text: "Spento"; enabled: false }
        Toggle { objectName: "ChkSuono"; action: "CambiaSuono"; x: 197; y: 88; width: 160; height: 50; text: "Suono"; fontSize: 22; value: true; style: Toggle.Switch }
    }

    Sprite {
        objectName: "CardCampi"
        x: 14; y: 286; width: 377; height: 92
        color: "white"; radius: 24; shadow: true
        Input { objectName: "TxtNome"; action: "NomeCambiato"; x: 18; y: 22; width: 172; height: 50; placeholder: "Il tuo nome" }
        PopupList { objectName: "OggettoSkin"; action: "TemaCambiato"; x: 200; y: 22; width: 160; height: 50; items: ["Leather", "Asphalt", "Wood"]; value: "Leather" }
    }

    Sprite {
        objectName: "CardGrafico"
        x: 14; y: 388; width: 377; height: 168
        color: "white"; radius: 24; shadow: true
        Node {
            objectName: "Torta"
            x: 18; y: 19; width: 130; height: 130
            Sprite { objectName: "Spicchio"; anchors.fill: parent; shape: Sprite.Ellipse; color: "#2f6fde"; fillMethod: Sprite.Radial; fillAmount: 0.5 }
            Sprite { objectName: "Spicchio"; anchors.fill: parent; shape: Sprite.Ellipse; color: "#17a566"; fillMethod: Sprite.Radial; fillAmount: 0.3; rotation: 180 }
            Sprite { objectName: "Spicchio"; anchors.fill: parent; shape: Sprite.Ellipse; color: "#f5a623"; fillMethod: Sprite.Radial; fillAmount: 0.2; rotation: 288 }
            Sprite { anchors.centerIn: parent; width: 70; height: 70; shape: Sprite.Ellipse; color: "white" }
            Label { objectName: "Percentuale"; anchors.centerIn: parent; width: 70; height: 30; alignment: Label.Center; text: "50%"; bold: true; fontSize: 20; color: "#1b2a4a" }
        }
        Label { objectName: "Legenda"; x: 166; y: 12; width: 195; height: 44; fontSize: 15; verticalAlignment: Label.Top; text: "[2f6fde]●[-] Esatte   [17a566]●[-] Ripasso\n[f5a623]●[-] Errate" }
        ProgressBar {
            objectName: "DownloadProgressBar"
            x: 166; y: 62; width: 195; height: 24
            value: 0.6
            Node { }
            Label { objectName: "Percento"; x: 0; y: 28; width: 195; height: 24; alignment: Label.Center; fontSize: 16; text: "60%"; color: "#4a5670" }
        }
        Sprite {
            objectName: "Barra"
            x: 166; y: 118; width: 195; height: 30
            radius: 10; color: "#7b61ff"
            fillMethod: Sprite.Horizontal; fillAmount: 0.35
        }
    }

    Sprite {
        objectName: "CardListe"
        x: 14; y: 566; width: 377; height: 140
        color: "white"; radius: 24; shadow: true
        ScrollView {
            objectName: "ScrollRighe"
            x: 14; y: 14; width: 170; height: 112
            scrollBar: barraRighe
            Grid {
                objectName: "GridRighe"
                width: 170
                cellHeight: 38
            }
        }
        ScrollBar { id: barraRighe; objectName: "BarraRighe"; x: 186; y: 14; width: 6; height: 112 }
        Template {
            objectName: "PrefabIcona"
            Texture { width: 40; height: 40; source: "gallery/spunta"; keepAspect: true }
        }
        Template {
            objectName: "PrefabRiga"
            Sprite {
                width: 164; height: 32; radius: 10; color: "#e9effb"
                Label { x: 12; y: 0; width: 140; height: 32; fontSize: 16; color: "#1b2a4a" }
            }
        }
        ScrollView {
            objectName: "ScrollInfinito"
            x: 200; y: 14; width: 163; height: 112
            WrapList {
                objectName: "GridMateria"
                width: 163
                itemSize: 38
                Sprite {
                    width: 157; height: 32; radius: 10; color: "#fff3dc"
                    Label { x: 12; y: 0; width: 140; height: 32; fontSize: 16; color: "#6b4a10" }
                }
                Sprite {
                    width: 157; height: 32; radius: 10; color: "#fff3dc"
                    Label { x: 12; y: 0; width: 140; height: 32; fontSize: 16; color: "#6b4a10" }
                }
                Sprite {
                    width: 157; height: 32; radius: 10; color: "#fff3dc"
                    Label { x: 12; y: 0; width: 140; height: 32; fontSize: 16; color: "#6b4a10" }
                }
                Sprite {
                    width: 157; height: 32; radius: 10; color: "#fff3dc"
                    Label { x: 12; y: 0; width: 140; height: 32; fontSize: 16; color: "#6b4a10" }
                }
                Sprite {
                    width: 157; height: 32; radius: 10; color: "#fff3dc"
                    Label { x: 12; y: 0; width: 140; height: 32; fontSize: 16; color: "#6b4a10" }
                }
            }
        }
    }

    Node {
        objectName: "MessageCopre"
        anchors.fill: parent
        active: false
        catchesTouches: true
        Sprite { anchors.fill: parent; color: "#66101828" }
    }
    Window {
        objectName: "MessageBox"
        x: 40; y: 250; width: 325; height: 210
        active: false
        Sprite { objectName: "Windows"; anchors.fill: parent; color: "white"; radius: 26; shadow: true }
        Label { objectName: "MessageBoxText"; x: 24; y: 24; width: 277; height: 90; alignment: Label.Center; fontSize: 21; text: "Vuoi davvero uscire?" }
        Button { objectName: "ButtonAnnulla"; action: "ChiudiFinestra"; x: 24; y: 134; width: 130; height: 52; text: "Annulla"; color: "#e35d5b" }
        Button { action: "ChiudiFinestra"; objectName: "ButtonSi"; x: 171; y: 134; width: 130; height: 52; text: "Sì" }
    }
}
