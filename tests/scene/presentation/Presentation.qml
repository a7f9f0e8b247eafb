import Boravia.Ui
import Boravia.Presentation

Node {
    objectName: "Presentazione"
    Sprite { anchors.fill: parent; color: "#f4f6fb" }
    AdattaCameraSuDispositivo { }

    Button {
        objectName: "Tocca"; x: 40; y: 40; width: 150; height: 56; text: "Tocca"
        MyUIPlaySound { audioClip: "Sounds/click.wav"; trigger: MyUIPlaySound.OnClick; volume: 0.7; pitch: 1.2 }
    }
    Button {
        objectName: "Sopra"; x: 215; y: 40; width: 150; height: 56; text: "Sopra"
        MyUIPlaySound { audioClip: "Sounds/coin_tap.wav"; trigger: MyUIPlaySound.OnMouseOver }
    }
    Button {
        objectName: "Spento"; x: 40; y: 120; width: 150; height: 56; text: "Spento"; enabled: false
        MyUIPlaySound { audioClip: "Sounds/click.wav"; trigger: MyUIPlaySound.OnClick }
        MyUIPlaySound { audioClip: "Sounds/coin_tap.wav"; trigger: MyUIPlaySound.OnMouseOver }
    }
    Button {
        objectName: "Premi"; x: 215; y: 120; width: 150; height: 56; text: "Premi"
        MyUIPlaySound { audioClip: "Sounds/fatto.wav"; trigger: MyUIPlaySound.OnPress }
        MyUIPlaySound { audioClip: "Sounds/ok.wav"; trigger: MyUIPlaySound.OnRelease }
    }
    Window {
        objectName: "Finestra"; x: 40; y: 200; width: 325; height: 80; active: false
        Sprite { anchors.fill: parent; color: "white"; radius: 20 }
        MyUIPlaySound { audioClip: "Sounds/apre_finestra.wav"; trigger: MyUIPlaySound.OnShow }
        MyUIPlaySound { audioClip: "Sounds/chiude_finestra.wav"; trigger: MyUIPlaySound.OnHide }
    }
    Sprite {
        objectName: "Insegna"; x: 40; y: 460; width: 325; height: 40; color: "white"
        MyUIPlaySound { audioClip: "Sounds/apre_scena.wav"; trigger: MyUIPlaySound.OnShow }
        MyUIPlaySound { audioClip: "Sounds/chiude_scena.wav"; trigger: MyUIPlaySound.OnHide }
    }
    Label {
        objectName: "Collegamenti"; x: 30; y: 320; width: 345; height: 120
        fontSize: 22; wrap: true
        text: "[url=https://example.org/a]Primo[/url] testo semplice [url=impostazioni]Impostazioni[/url]"
        ClickUILabel { }
    }
}
